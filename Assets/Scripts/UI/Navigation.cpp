/*
 * Moves the game between its level, menu and building scenes. A caller first claims the way out
 * with `TryBegin` and then awaits one of the `To...` tasks, which all run through `Load`. `Load`
 * does not test the claim itself; it only gives it back when it ends.
 */
#include "Assets/Scripts/UI/Navigation.h"

#include "Assets/Scripts/Building/BuildingConfig.h"
#include "Assets/Scripts/Building/BuildingScene.h"
#include "Assets/Scripts/Level/Core/Settings.h"
#include "Assets/Scripts/Level/Screen/LevelScene.h"
#include "Assets/Scripts/UI/Dialog/SplashDialog.h"
#include "Assets/Scripts/UI/MenuScene.h"
#include "Engine/Core/ScopeExit.h"
#include "Runtime/Core/ServiceLocator.h"
#include "Runtime/Manager/Scene/ISceneManager.h"

using namespace Engine;
using namespace Zorvane;
using App::BuildingScene;

namespace Navigation {
namespace {

/// The claim is an object in the scene that is being left, so that it goes when that scene does.
struct Claim {
    Ref<SceneObject> marker;
};

template <class TScene>
Task<> Load(std::string sceneName, std::function<void(TScene&)> prepare = {}) {
    // Runs when the load succeeds and when it throws. The marker is copied at the start, so this
    // gives back the claim that stood then, not one made later in the new scene. It may have gone
    // with the old scene, hence the test.
    const ScopeExit release([marker = Shared<Claim>().marker] {
        if (marker) {
            marker->Destroy();
        }
    });
    const auto initializer = [prepare](TScene& scene) {
        // Cleared before `prepare` runs, so the scene is set up unpaused.
        Settings::isPaused = false;
        if (prepare) {
            prepare(scene);
        }
        return Task<>();
    };
    auto& scenes = ServiceLocator::Instance().Resolve<ISceneManager>();
    co_await scenes.LoadTransitionScene<TScene, SplashDialog>(std::move(sceneName), initializer);
}

}  // namespace

bool TryBegin() {
    if (HasBegun()) {
        return false;
    }
    Shared<Claim>().marker = SceneObject::Create("Navigation");
    return true;
}

bool HasBegun() {
    return static_cast<bool>(Shared<Claim>().marker);
}

Task<> ToLevel() {
    return Load<LevelScene>("LevelScene");
}

Task<> ToMenu() {
    return Load<MenuScene>("MenuScene");
}

Task<> ToBuilding(int nextLevel) {
    return Load<BuildingScene>("BuildingScene", [nextLevel](BuildingScene& scene) {
        scene.SetLevel(nextLevel);
        scene.LoadBuilding();
    });
}

Task<> ToArea(const App::BuildingConfig& config, int hasHammer, int usedHammer) {
    return Load<BuildingScene>("BuildingScene", [area = Ref(config), hasHammer, usedHammer](BuildingScene& scene) {
        scene.SetLevel(-1);
        scene.LoadBuilding(*area, hasHammer, usedHammer);
    });
}

}  // namespace Navigation
