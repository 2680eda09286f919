/*
 * Fills the debug console with rows that jump between levels, switch the UI, unlock levels and
 * hand out items. Rows meant for an open level go through `InLevel`, which looks the scene up each
 * time the row is used; the others work directly on the scene and store managers. `GoToLevel`
 * records the chosen level in `UserTempData` and then loads the level scene.
 */
#include "Assets/Scripts/Services/DebugCommands.h"

#include "Assets/Scripts/Level/Core/Constants.h"
#include "Assets/Scripts/Level/Core/UserTempData.h"
#include "Assets/Scripts/Level/Screen/LevelScene.h"
#include "Engine/Core/Parse.h"
#include "Engine/Scene/Scene.h"
#include "Runtime/Core/ServiceLocator.h"
#include "Runtime/Manager/Console/ConsoleManagerExtensions.h"
#include "Runtime/Manager/Scene/ISceneManager.h"
#include "Runtime/Manager/Store/IStoreManager.h"

using namespace Zorvane;
using Engine::Task;

namespace DebugCommands {
namespace {

constexpr int Fortune = 9999;

/// A command that does nothing unless a level is open.
std::function<void()> InLevel(std::function<void(LevelScene&)> action) {
    return [action = std::move(action)] {
        if (LevelScene* scene = Engine::Scene::FindComponent<LevelScene>()) {
            action(*scene);
        }
    };
}

}  // namespace

// The rows keep references to `scenes` and `store`, so both must live for as long as a row can be
// used.
void AddTo(IConsoleManager& console, ISceneManager& scenes, IStoreManager& store) {
    using ConsoleManagerExtensions::AddCommand;
    AddCommand(console, "Go to level", [&scenes](const std::string& text) {
        // Text that is not a number becomes 0, which `GoToLevel` ignores.
        return GoToLevel(scenes, Engine::Parse::Number<int>(text).value_or(0));
    });
    AddCommand(console, "Go to next level", InLevel([](LevelScene& scene) { scene.GoToDeltaLevel(1); }));
    AddCommand(console, "Go to previous level", InLevel([](LevelScene& scene) { scene.GoToDeltaLevel(-1); }));
    AddCommand(console, "Toggle UI", InLevel(&LevelScene::ToggleUiVisibility));
    AddCommand(console, "Unlock all level", InLevel(&LevelScene::UnlockAllLevel));
    AddCommand(console, "+9999 hammer", [&store] { store.AddBalance(StoreItemId::Hammer, Fortune); });
    AddCommand(console, "+9999 coin", [&store] { store.AddBalance(StoreItemId::Coin, Fortune); });
}

Task<> GoToLevel(ISceneManager& scenes, int number) {
    if (number < 1) {
        return {};
    }
    // The console counts levels from 1 and `UserTempData` from 0: entering 7 stores 6.
    ServiceLocator::Instance().Resolve<UserTempData>().SetLevelPlaying(number - 1);
    return SceneManagerExtensions::LoadScene<LevelScene>(scenes, "LevelScene");
}

}  // namespace DebugCommands
