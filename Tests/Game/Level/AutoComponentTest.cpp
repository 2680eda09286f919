/*
 * Checks components that wait for entities and a delay, then play an effect and start the
 * components on their list. Each test opens a small level from JSON, moves time on and reads
 * objects back by name. Two tests follow the player controller's progress bar, once through direct
 * calls and once through components that ask for it. The expectations build on the time already
 * spent in the test, so changing the length or order of one step shifts those after it.
 */
#include "Assets/Scripts/Level/Auto/AutoSwitches.h"
#include "Assets/Scripts/Level/Core/Settings.h"
#include "Assets/Scripts/Level/Entities/BaseEntity.h"
#include "Assets/Scripts/Level/Screen/LevelScene.h"
#include "Assets/Scripts/Level/Status/PlayerController.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/UI/Text.h"
#include "Tests/Support/Game/GameTest.h"

using namespace Engine;

namespace {

using AutoComponentTest = GameTest;

/// The player status of a level, found by the components that ask for one, as those of the real levels are.
class ProvidedStatus : public PlayerController {
    void OnCreated() override {
        PlayerController::OnCreated();
        // Has to happen at creation, so that components which look the status up later find this
        // instance.
        Zorvane::ServiceLocator::Instance().Provide(*this);
    }
};

TEST_F(AutoComponentTest, OneWaitsForItsEntitiesAndItsDelayAndThenPlaysItsChainOnce) {
    OpenLevel(R"({"children": {
        "Fuse": {"BaseEntity": {}}, "Done": {"BaseEntity": {}}, "Goal": {"position": [2, 1]},
        "Rocket": {"AutoActivateComponent": {"_status": true, "_awake": true, "_delay": 1, "_waitEntities": ["Fuse"],
                                             "_playAutoComponentWhenCompleted": ["Spark"]}},
        "Spark": {"AutoMovablePlus": {"_turnOffRealtime": true, "_duration": 0.5, "_targetMoveTo": "Goal", "_killWhenCompleted": ["Done"]}}}})");
    // Twice Rocket's delay of 1 passes while Fuse still lives. If the delay ran from the start of
    // the level, Rocket would show as soon as Fuse died.
    Advance(2);
    Get<BaseEntity>("Fuse").Kill();
    Advance(0.9f);
    // The paused second must not count: 0.9 + 1 would be past the delay, yet Rocket stays hidden.
    Settings::isPaused = true;
    Advance(1);
    EXPECT_FALSE(Player::Find("Rocket"));

    Settings::isPaused = false;
    // Unpaused time since the kill is now 0.9 + 0.2 = 1.1, just past the delay. Spark has had
    // about 0.1 of its 0.5 seconds, so Done is still ready.
    Advance(0.2f);
    ASSERT_TRUE(Player::Find("Rocket"));
    EXPECT_TRUE(Get<BaseEntity>("Done").IsReady());
    Advance(0.5f);
    EXPECT_FALSE(Get<BaseEntity>("Done").IsReady());
    EXPECT_THAT(Player::Find("Spark")->Position(), IsNear(Vector3(2, 1, 0)));

    auto& rocket = Get<AutoComponent>("Rocket");
    // Hiding Rocket by hand shows that it does not play again by itself, even after twice its
    // delay. `ResetStatus` arms it again, and as Fuse is already dead only the delay of 1 has to
    // pass.
    rocket.Owner().SetActive(false);
    Advance(2);
    EXPECT_FALSE(rocket.Owner().IsActive());
    rocket.ResetStatus();
    Advance(1.1f);
    EXPECT_TRUE(rocket.Owner().IsActive());
}

TEST_F(AutoComponentTest, PlayingLocksTheColliderForAWhileButDoesNotUndoSwitchingItOff) {
    OpenLevel(R"({"children": {
        "Bell": {"BoxCollider": {"size": [1, 1]}, "AutoPlaySound": {"_turnOffRealtime": true, "_duration": 1}},
        "Door": {"BoxCollider": {"size": [1, 1]}, "AutoActivateCollider": {"_target": ["."], "_duration": 0.2}}}})");
    // Bell's collider is locked for its duration of 1: still off at 0.9, on again at 1.1. Door's
    // lock of 0.2 is long over by then, but switching the collider off was its effect, so the end
    // of the lock must not turn it on.
    Get<AutoComponent>("Bell").PlayEffect();
    Advance(0.9f);
    EXPECT_FALSE(Get<Collider>("Bell").IsEnabled());
    Advance(0.2f);
    EXPECT_TRUE(Get<Collider>("Bell").IsEnabled());
    EXPECT_FALSE(Get<Collider>("Door").IsEnabled());
}

TEST_F(AutoComponentTest, ADestroyedEntityCountsAsDeadAndAWaitForWinFreezesTheCountdown) {
    OpenLevel(
        R"({"WaitForWin": {"_waitEntities": ["Bubble"]}, "children": {"Bubble": {"BaseEntity": {}, "AutoDestroy": {"_delay": 1}}}})");
    Advance(1.5f);
    // Read at 1.5, after Bubble has destroyed itself at 1, so the wait for the win has already
    // begun. The later comparison is exact because a frozen countdown may not lose even one frame.
    const float frozen = Get<LevelScene>("LevelScene").TimeLeft();
    Advance(1);
    EXPECT_EQ(Get<LevelScene>("LevelScene").TimeLeft(), frozen);
    // The entity stays null for the rest of the test, but the warning may come only once.
    EXPECT_THAT(Logged(LogLevel::Warning), testing::ElementsAre("Level: this wait entity is null at index 0"));
}

TEST_F(AutoComponentTest, AStatusEntityFlipsAndPlaysItsListEachTimeItCompletes) {
    OpenLevel(R"({"children": {
        "Switch": {"StatusEntity": {"_statusAwakeComplete": false, "_playAutoComponentWhenCompleted": ["Light"]}},
        "Light": {"SpriteRenderer": {}, "AutoFadeComponent": {"_turnOffRealtime": true, "_fromIndex": 0, "_toIndex": 1}}}})");
    auto& lightSwitch = Get<BaseEntity>("Switch");
    EXPECT_TRUE(lightSwitch.IsReady());
    EXPECT_EQ(Get<SpriteRenderer>("Light").GetColor().a, 0);
    // A kill flips the status instead of ending the entity: ready becomes not ready here, and the
    // second kill below makes it ready again.
    lightSwitch.Kill();
    Step(2);
    EXPECT_FALSE(lightSwitch.IsReady());
    EXPECT_EQ(Get<SpriteRenderer>("Light").GetColor().a, 1);
    lightSwitch.Kill();
    EXPECT_TRUE(lightSwitch.IsReady());
}

TEST_F(AutoComponentTest, TheProgressBarFillsForOneCallerAtATimeAndThenMakesWayForTheNextStep) {
    OpenLevel(R"({"PlayerController": {}})");
    auto& status = Get<PlayerController>("PlayerController");
    EXPECT_FALSE(Player::Find("ProcessBar") || Player::Find("HealthBar"));
    // Shares of 1/4 and 2/4 average 37.5%, and 3 out of 8 gives the same.
    status.SetProcessBar({{1, 4}, {2, 4}});
    EXPECT_EQ(Get<Text>("Percent").GetText(), "37.50%");

    status.RegisterTimeCounterProcessBar(2, "Kettle");
    // Kettle holds the bar for 2 seconds, so Toaster is refused with an error and its 9 seconds do
    // not replace the running count.
    status.RegisterTimeCounterProcessBar(9, "Toaster");
    EXPECT_THAT(Logged(LogLevel::Error), testing::ElementsAre(testing::StartsWith("Toaster is calling")));
    Advance(2.1f);
    // Comes just after Kettle's fill ended at 2, while the full bar still shows. The 0.3 must not
    // pull it back from 100%; the same call takes effect once that bar has gone.
    status.UpdateProcessBar(0.3f);
    EXPECT_EQ(Get<Text>("Percent").GetText(), "100.00%");
    Advance(0.5f);
    EXPECT_FALSE(Player::Find("ProcessBar"));

    status.UpdateProcessBar(0.3f);
    status.GetDamage(5);
    EXPECT_EQ(Get<Text>("Percent").GetText(), "30.00%");
    EXPECT_FALSE(Settings::isPaused) << "a level without hearts cannot be lost to damage";
    EXPECT_NO_THROW(status.Revive());
    EXPECT_FALSE(Player::Find("HealthBar"));
}

TEST_F(AutoComponentTest, ATimedFillStartsOnceItsEntitiesAreKilledAndOnlyOnce) {
    // The type must be registered before the level opens, because the JSON names it.
    Type::Register<ProvidedStatus>();
    OpenLevel(R"({"children": {
        "Status": {"ProvidedStatus": {}},
        "Dough": {"BaseEntity": {}},
        "Oven": {"AutoCallTimeCounterProcessBar": {"_waitEntitiesKilled": ["Dough"], "_duration": 2}},
        "Spare": {"AutoCallTimeCounterProcessBar": {"_waitEntitiesKilled": ["Dough"], "_duration": 5}}}})");
    Advance(1);
    EXPECT_FALSE(Player::Find("ProcessBar"));

    Get<BaseEntity>("Dough").Kill();
    Advance(1);
    // One of Oven's 2 seconds has passed, which is 50%, with 5 to spare for frames. Had Spare's 5
    // seconds won, the bar would stand near 20%.
    EXPECT_NEAR(std::stof(Get<Text>("Percent").GetText()), 50, 5);
    EXPECT_THAT(Logged(LogLevel::Error), testing::ElementsAre(testing::StartsWith("Spare is calling")));
    Advance(1.6f);
    EXPECT_FALSE(Player::Find("ProcessBar"));
    // Long enough for Spare to show a bar if it asked again after its refusal.
    Advance(5);
    EXPECT_FALSE(Player::Find("ProcessBar")) << "each asks once";
}

}  // namespace
