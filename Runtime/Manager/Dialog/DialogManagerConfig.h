#pragma once

#include "Runtime/Core/ServiceConfig.h"
#include "Runtime/Manager/Dialog/DialogManager.h"

namespace Zorvane::Internal {

/// The kind of asset that fits the service list's dialog slot.
class ScriptableDialogManagerConfig : public ScriptableServiceConfig {
public:
    static void Describe(Engine::TypeBuilder<ScriptableDialogManagerConfig>& type);

    const Engine::Type& Service() const final { return Engine::TypeOf<IDialogManager>(); }
};

/// Lists the template of every dialog that the game can open.
class ScriptableDialogManagerConfigImpl final : public ScriptableDialogManagerConfig, public IDialogManagerConfig {
public:
    static void Describe(Engine::TypeBuilder<ScriptableDialogManagerConfigImpl>& type);

    ServiceTypes DependentServices() const override { return TypesOf<ICanvasManager>(); }
    std::unique_ptr<IServiceInitializer> CreateInitializer(const Services& services) override;
    std::vector<Engine::Ref<Dialog<>>> Dialogs() const override { return _dialogs; }

    /// Orders the templates by name and drops repeats.
    void SortItems();

private:
    std::vector<Engine::Ref<Dialog<>>> _dialogs;
};

}  // namespace Zorvane::Internal
