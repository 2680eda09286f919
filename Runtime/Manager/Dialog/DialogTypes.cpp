/*
 * Registers the dialog component, the info dialog, the config asset and the module classes with
 * the engine's type system.
 */
#include "Runtime/Manager/Dialog/DialogTypes.h"

#include "Runtime/Manager/Dialog/DialogHelper.h"
#include "Runtime/Manager/Dialog/DialogManagerConfig.h"
#include "Runtime/Manager/Dialog/InfoDialog.h"

namespace Zorvane {

void RegisterDialogTypes() {
    Engine::Type::Register<DialogHelper, InfoDialog, Internal::ScriptableDialogManagerConfigImpl>();
    using namespace DialogModules;
    // A new module kind needs its class here, and a case in both Module::ToModule and
    // DialogHelper::Wire.
    Engine::Type::Register<DialogModule, ButtonModule, CallbackButtonModule, SoundModule, MusicModule,
                           VibrationModule>();
}

}  // namespace Zorvane
