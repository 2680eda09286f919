/*
 * Registers the dialog types with the engine. `MenuDialog` is not in the list, as it serves here
 * only as a base class.
 */
#include "Assets/Scripts/UI/Dialog/DialogTypes.h"

#include "Assets/Scripts/UI/Dialog/CompleteRewardDialog.h"
#include "Assets/Scripts/UI/Dialog/CompletedDialog.h"
#include "Assets/Scripts/UI/Dialog/MenuDialogs.h"
#include "Assets/Scripts/UI/Dialog/SplashDialog.h"

void RegisterDialogTypes() {
    Engine::Type::Register<App::Dialog::CompletedDialog, App::Dialog::SettingDialog, App::Dialog::UnlockLevelDialog,
                           CompleteRewardDialog, SplashDialog>();
}
