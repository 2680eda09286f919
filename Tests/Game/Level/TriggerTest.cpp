/*
 * Checks what happens when colliders overlap: victims lose hit points, foam grows, a jug turns and
 * tagged objects vanish; a last test covers a particle effect that removes itself. Each test opens
 * its own inline level, lets frames or seconds pass, with or without a finger holding something,
 * and then reads the component's state. Several levels hold a gate entity that must be killed
 * before the trigger may act.
 */
#include "Assets/Scripts/Level/Play/PlayComponents.h"
#include "Assets/Scripts/Level/Status/PlayerController.h"
#include "Assets/Scripts/Level/Trigger/KillOnTriggerPlus.h"
#include "Engine/UI/Text.h"
#include "Tests/Support/Game/GameTest.h"

using namespace Engine;

namespace {

using TriggerTest = GameTest;

TEST_F(TriggerTest, AnEnemyWearsItsVictimDownOnlyWhileItIsHeld) {
    OpenLevel(R"({"children": {
        "Stain": {"BoxCollider": {"size": [3, 3], "isTrigger": true},
                  "KillOnTriggerPlus": {"_maxHp": 3, "_enemyKey": "soap"}},
        "Soap": {"SpriteRenderer": {}, "BoxCollider": {"size": [1, 1]}, "BaseEntity": {"key": "soap"},
                 "TouchAndDragPlus": {}, "position": [0, 0, -1]}}})");
    const auto& stain = Get<KillOnTriggerPlus>("Stain");
    // Soap overlaps Stain from the start, so a full second without damage shows that contact alone
    // is not enough and the hold is what counts.
    Advance(1);
    EXPECT_EQ(stain.GetCurrentHp(), 3);

    player.Press("Soap");
    // Two hits land within 0.8 seconds, taking 3 down to 1. The remaining hit needs the longer
    // wait below, and at 0 the stain stops being ready.
    Advance(0.8f);
    EXPECT_EQ(stain.GetCurrentHp(), 1) << "the second hit follows at once, the third after the pause";
    EXPECT_TRUE(stain.IsReady());
    Advance(3);
    EXPECT_EQ(stain.GetCurrentHp(), 0);
    EXPECT_FALSE(stain.IsReady());
}

TEST_F(TriggerTest, VictimsShareTheProgressBarAndAHitCountsWithoutOne) {
    SceneObject& level = OpenLevel(R"({"PlayerController": {}, "children": {
        "Gate": {"BaseEntity": {}},
        "Hit": {"BoxCollider": {"size": [1, 1], "isTrigger": true}, "KillOnTriggerPlus": {"_maxHp": 4,
                "_timeGetDamage": 60, "_useProcessBar": true, "_victim": ["Spared"], "_waitEntities": ["Gate"]}},
        "Spared": {"KillOnTriggerPlus": {"_maxHp": 4}},
        "Enemy": {"BoxCollider": {"size": [1, 1]}}}})");
    Get<BaseEntity>("Gate").Kill();
    // Two hits take 4 down to 2, and the 60 second interval keeps a third from landing during the
    // test. No player controller has been provided yet, so the bar cannot be shown: that is logged
    // as an error, but the damage still counts.
    Step(5);
    EXPECT_EQ(Get<KillOnTriggerPlus>("Hit").GetCurrentHp(), 2);
    EXPECT_THAT(Logged(LogLevel::Error), testing::Contains(testing::EndsWith("don't have Player Controller!!!")));

    Zorvane::ServiceLocator::Instance().Provide(level.RequireComponent<PlayerController>());
    Step();
    // The bar adds up both victims: Hit has lost 2 of 4 and Spared 0 of 4, so 2 of 8 gives 25. Hit
    // alone would show 50.
    EXPECT_THAT(player.WaitFor("ProcessBarStatus").GetComponentInChildren<Text>()->GetText(), testing::HasSubstr("25"));
}

TEST_F(TriggerTest, FoamGrowsUnderAMovingSpongeUpToItsLimit) {
    OpenLevel(R"({"children": {
        "Foam": {"BoxCollider": {"size": [3, 3], "isTrigger": true}, "OnTriggerAndScalePlayComponent":
                 {"_touchTarget": ["Sponge"], "_deltaScale": 0.02, "_maxScale": [2, 1.8, 9]}},
        "Sponge": {"SpriteRenderer": {}, "BoxCollider": {"size": [1, 1]}, "position": [0, 3],
                   "TouchAndDragPlus": {"_usedColliderPos": false}}}})");
    auto& foam = Get<OnTriggerAndScalePlayComponent>("Foam");
    player.Press("Sponge");
    player.MoveTo(Target::World({0, 1}), 0.1f);
    // Lets the sponge's last movement play out, so that the scale noted next belongs to a sponge
    // truly at rest on the foam.
    Step(3);
    const Vector3 rested = foam.Owner().LocalScale();
    Advance(1);
    // Exact equality is intended: a resting sponge must add nothing at all, although it overlaps
    // the foam.
    EXPECT_EQ(foam.Owner().LocalScale(), rested);

    player.MoveTo(Target::World({0, -1}), 2);
    // The slow stroke lasts long enough to reach the limits. Depth stops at 1.8 together with the
    // height, although its own limit is 9.
    EXPECT_THAT(foam.Owner().LocalScale(), IsNear(Vector3(2, 1.8f, 1.8f)));
    foam.ResetDefault();
    EXPECT_EQ(foam.Owner().LocalScale(), Vector3(1));
}

TEST_F(TriggerTest, ATurnedTargetReturnsToItsLocalAnglesAndOneNeverTurnedIsLeftAlone) {
    OpenLevel(R"({"children": {
        "Gate": {"BaseEntity": {}},
        "Cup": {"BoxCollider": {"size": [2, 2], "isTrigger": true}, "RotationOnTriggerPlus":
                {"_targetObjects": ["Jug"], "_targetRotation": [0, 0, 70], "_waitEntitiesKill": ["Gate"]}},
        "Tray": {"rotation": 30, "children": {"Jug": {"rotation": 10, "BoxCollider": {"size": [1, 1]}}}}}})");
    SceneObject& jug = player.WaitFor("Jug");
    // Puts Jug at the given x, waits half a second for a turn to finish and answers its local
    // angle. Cup reaches 1 to each side and Jug 0.5, so x = 0 overlaps and x = 4 is well clear.
    const auto angleAt = [&](float x) {
        jug.SetPosition({x, 0, 0});
        Advance(0.5f);
        return jug.LocalEulerAngles().z;
    };
    // Gate is alive, so the overlap must not turn Jug yet.
    EXPECT_NEAR(angleAt(0), 10, 0.01f);
    Get<BaseEntity>("Gate").Kill();
    // Jug now leaves without ever having been turned, so there is no earlier angle to restore and
    // its own 10 must survive. Its world angle is 40 because Tray adds 30, which would show if
    // world and local angles were mixed up.
    EXPECT_NEAR(angleAt(4), 10, 0.01f);
    // The second visit would reveal a start angle that was overwritten with the turned one.
    for (int visit = 0; visit < 2; ++visit) {
        EXPECT_NEAR(angleAt(0), 70, 0.01f);
        EXPECT_NEAR(angleAt(4), 10, 0.01f);
    }
}

TEST_F(TriggerTest, OnlyObjectsWithAListedTagAreDestroyed) {
    OpenLevel(R"({"children": {
        "Pit": {"BoxCollider": {"size": [2, 2], "isTrigger": true}, "TriggerDestroyObject": {"_tag": ["Bullet1"]}},
        "Listed": {"tag": "Bullet1", "BoxCollider": {"size": [1, 1]}},
        "Other": {"tag": "Bullet", "BoxCollider": {"size": [1, 1]}}}})");
    // Both objects lie in the pit. "Bullet" is the beginning of the listed "Bullet1", so this also
    // shows that a partial match does not count.
    Step(2);
    EXPECT_FALSE(Player::Find("Listed"));
    EXPECT_TRUE(Player::Find("Other"));
}

TEST_F(TriggerTest, APlayedEffectRemovesItselfOnceItsParticlesAreGone) {
    OpenLevel(R"({"children": {"Dust": {"ParticlePlayComponent": {"_killOnEnd": true},
        "ParticleSystem": {"playOnEnable": false, "burst": 3, "duration": 0.1, "lifetime": 1.5}}}})");
    auto& dust = Get<ParticlePlayComponent>("Dust");
    // Ending an effect that has not been played must not remove the object, or the play that
    // follows would have nothing to act on.
    dust.End();
    dust.Play();
    // Emission lasts 0.1 seconds and a particle 1.5, so at 1.2 the burst is over but its particles
    // still live. At 2.2 they are gone, and the object with them.
    Advance(1.2f);
    EXPECT_TRUE(Player::Find("Dust"));
    Advance(1);
    EXPECT_FALSE(Player::Find("Dust"));
}

}  // namespace
