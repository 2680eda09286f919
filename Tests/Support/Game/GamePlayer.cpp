/*
 * Drives the running game the way a person would, by waiting on what the scene shows and then
 * tapping. Nearly all of it rests on polling: a condition goes to WaitUntil, and Require turns a
 * wait that failed into an exception. Meanwhile the reflex set in the constructor closes ads and
 * runs the watcher, so the waits need no ad handling of their own. A level is usually played by
 * GoToLevel and then Solve, which picks a solver by the level's folder name. Level numbers count
 * from 1 here but from 0 inside the game, and the static helpers convert between them.
 */
#include "Tests/Support/Game/GamePlayer.h"

#include <fmt/format.h>

#include "Assets/Scripts/Level/Core/GameConfigs.h"
#include "Assets/Scripts/Level/Core/UserTempData.h"
#include "Assets/Scripts/Level/Screen/LevelScene.h"
#include "Assets/Scripts/Services/DebugCommands.h"
#include "Engine/Scene/Scene.h"
#include "Runtime/Core/ServiceLocator.h"
#include "Runtime/Manager/Background/IBackgroundManager.h"
#include "Runtime/Manager/Dialog/Dialog.h"
#include "Runtime/Manager/Scene/ISceneManager.h"
#include "Runtime/Manager/Store/IStoreManager.h"
#include "Tests/Support/Game/Solvers/Solvers.h"

using namespace Engine;
using Zorvane::ServiceLocator;

namespace {

const GameConfigs& LevelList() {
    return *Resources::Load<GameConfigs>("Config/LevelList");
}

/// Whether a tap on it would count now: nothing covers it, and no dialog around it is still coming or going.
bool IsReady(const SceneObject* object) {
    const auto* dialog = object ? object->GetComponentInParent<Zorvane::Dialog<>>() : nullptr;
    return object && (!dialog || dialog->IsActive()) && Player::CanReach(*object);
}

// The fade layer may exist while idle, so it counts as a cover only when one of its children is
// active. The splash dialog counts by merely being found.
bool IsCovered() {
    const SceneObject* fade = Player::Find("TransitionLayer");
    return Player::Find("SplashDialog") || (fade && std::ranges::any_of(fade->Children(), &SceneObject::IsActive));
}

void Require(bool happened, std::string_view what) {
    if (!happened) {
        throw std::runtime_error(fmt::format("Waited in vain for {}, in {}", what, Scene::Name()));
    }
}

}  // namespace

GamePlayer::GamePlayer() {
    // The reflex captures `this`, so the player must stay at one address, which fits the deleted
    // copy constructor. Ads are answered before the watcher runs, so the watcher sees the state
    // after any tap.
    SetReflex([this] {
        AnswerAds();
        if (_watcher) {
            _watcher();
        }
    });
}

void GamePlayer::AnswerAds() {
    // A full-screen ad is always shown under the lock, which is cheaper to ask than the scene.
    const auto lock = ServiceLocator::Instance().TryResolve<Zorvane::IBackgroundManager>();
    if (_ads != Ads::Manual && lock && lock->IsLocked() && IsReady(Find("AdCloseButton"))) {
        // The reward button is tapped before the close button, which would otherwise end the ad
        // without the reward.
        if (_ads == Ads::Reward && Find("AdRewardButton")) {
            Tap("AdRewardButton");
        }
        Tap("AdCloseButton");
    } else if (_ads == Ads::Close && IsReady(Find("InfoDialog/Ok"))) {
        Tap("InfoDialog/Ok");
    }
}

void GamePlayer::WaitForLaunch() {
    Require(WaitUntil([] { return !Scene::Name().empty() && Scene::Name() != "SplashScene"; }),
            "the splash screen to end");
    // The copy fixes the name to wait for, while the polls keep reading the current one. If yet
    // another scene takes over, the wait fails rather than following it.
    WaitForScene(std::string(Scene::Name()));
}

void GamePlayer::WaitForScene(std::string_view name) {
    Require(WaitUntil([&] { return Scene::Name() == name && !IsCovered(); }), name);
}

bool GamePlayer::SettlesIn(std::string_view name) {
    Require(WaitUntil([&] { return Scene::Name() != name || !IsCovered(); }), name);
    return Scene::Name() == name;
}

void GamePlayer::Click(std::string_view name) {
    std::optional<Vector2> lastPlace;
    const auto isAtRest = [&] {
        SceneObject* object = Find(name);
        const auto place = IsReady(object) ? std::optional(Target(*object).ScreenPoint()) : std::nullopt;
        // The exchange stores this poll's point and compares it with the previous one, so two
        // successive polls must agree. Points of none, (10, 5), (12, 5), (12, 5) succeed on the
        // fourth poll. Two polls without a reachable object also compare equal, which is why
        // `place` must hold a value too.
        return std::exchange(lastPlace, place) == place && place;
    };
    Require(WaitUntil(isAtRest), name);
    Tap(std::string(name));
}

void GamePlayer::GoToLevel(int number) {
    WaitForLaunch();
    // A finger still down from earlier play would otherwise carry over into the new level.
    Release();
    const Task<> load = DebugCommands::GoToLevel(ServiceLocator::Instance().Resolve<Zorvane::ISceneManager>(), number);
    // This waits for the load task alone. Solve does its own wait for the scene to be uncovered.
    Require(WaitUntil([&] { return load.IsCompleted(); }), "the level");
}

void GamePlayer::Solve() {
    WaitForScene("LevelScene");
    const std::string name = LevelName(CurrentLevel());
    FindSolver(name)(*this);
    Release();
    // The revive dialog also ends the wait, so a lost level throws at once instead of running out
    // the time. The second HasWon tells the two endings apart.
    Require(WaitUntil([] { return HasWon() || Find("ReviveDialog"); }) && HasWon(), "the win of " + name);
}

int GamePlayer::LevelNumber(std::string_view name) {
    for (int number = 1; number <= LevelList().Count(); ++number) {
        if (LevelName(number) == name) {
            return number;
        }
    }
    throw std::invalid_argument(fmt::format("There is no level {}", name));
}

std::string GamePlayer::LevelName(int number) {
    // Level 1 asks GetIndex for 0, and its answer is the position in the game list. An index past
    // the end of that list throws from `at`.
    const Game& entry = LevelList().GameList().at(LevelList().GetIndex(number - 1));
    // The name is the last folder of the path: "Levels/Carrots/Level.json" gives "Carrots".
    return std::filesystem::path(entry.path).parent_path().filename();
}

int GamePlayer::CurrentLevel() {
    return ServiceLocator::Instance().Resolve<UserTempData>().LevelPlaying() + 1;
}

int GamePlayer::Balance(const std::string& item) {
    return ServiceLocator::Instance().Resolve<Zorvane::IStoreManager>().GetBalance(item);
}

bool GamePlayer::HasWon() {
    const SceneObject* screen = Find("LevelScene");
    // Without the level screen the answer is false, so a win has to be asked for before that scene
    // is left.
    return screen && screen->RequireComponent<LevelScene>().IsLevelCompleting();
}
