/*
 * Connects the dialog template list, kept as an asset, to the service that uses it.
 */
#include "Runtime/Manager/Dialog/DialogManagerConfig.h"

#include "Runtime/Core/TemplateList.h"

using namespace Engine;

namespace Zorvane::Internal {

void ScriptableDialogManagerConfig::Describe(TypeBuilder<ScriptableDialogManagerConfig>& type) {
    type.Base<ScriptableServiceConfig>();
}

void ScriptableDialogManagerConfigImpl::Describe(TypeBuilder<ScriptableDialogManagerConfigImpl>& type) {
    type.Base<ScriptableDialogManagerConfig, IDialogManagerConfig>().Field(
        "_dialogs", &ScriptableDialogManagerConfigImpl::_dialogs);
}

// services.at(0) is the canvas manager because DependentServices lists that type first; the two
// must stay in step. The manager reads Dialogs() in its constructor and keeps no reference to this
// asset.
std::unique_ptr<IServiceInitializer> ScriptableDialogManagerConfigImpl::CreateInitializer(const Services& services) {
    return std::make_unique<ServiceInitializer>(
        std::make_shared<DialogManager>(services.at(0).As<ICanvasManager>(), *this));
}

void ScriptableDialogManagerConfigImpl::SortItems() {
    SortTemplates(_dialogs);
}

}  // namespace Zorvane::Internal
