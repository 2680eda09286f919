/*
 * Registers the level screen, its dialogs and the `PlayScene` mark with the engine's type registry
 * in one call.
 */
#include "Assets/Scripts/Level/Screen/LevelScreenTypes.h"

#include "Assets/Scripts/Level/Screen/LevelDialogs.h"
#include "Assets/Scripts/Level/Screen/LevelScene.h"

void RegisterLevelScreenTypes() {
    Engine::Type::Register<HintDialog, LevelFailDialog, LevelScene, OutOfHeartDialog, ReviveDialog, OutOfTimeDialog,
                           PauseDialog, PlayScene>();
}
