/*
 * Checks components that react to touch, each on an object named Thing. OpenThing builds the level
 * from the given components and further objects, and adds Gate, a living entity whose death is
 * what several reactions wait for. The typical path is to try the gesture too early, call
 * OpenGate, repeat it and see that only the listed targets respond.
 */
#include "Assets/Scripts/Level/Behaviours/FillSprite.h"
#include "Assets/Scripts/Level/Reactions/ChangeSpritePlus.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Skeleton/SkeletonAnimation.h"
#include "Tests/Support/Game/GameTest.h"

using namespace Engine;

namespace {

class ReactionsTest : public GameTest {
protected:
    /// A touchable "Thing" with these components, a living entity "Gate", and further objects.
    void OpenThing(std::string_view components, std::string_view others = R"("Nothing": {})") {
        // Both texts are pasted in as JSON members. A comma always follows the further objects, so
        // that argument may not be empty; its default adds a harmless object named Nothing.
        OpenLevel(fmt::format(R"({{"children": {{"Gate": {{"BaseEntity": {{}}}}, {}, "Thing": {{
            "SpriteRenderer": {{}}, "CircleCollider": {{"radius": 1, "isTrigger": true}}, {}}}}}}})",
                              others, components));
    }

    void OpenGate() { Get<BaseEntity>("Gate").Kill(); }
    bool Lives(std::string_view name) { return Get<BaseEntity>(name).IsReady(); }
    // Drags 0.9 to the right, which stays within Thing's circle of radius 1.
    void Wiggle(float seconds = 0.2f) { player.Drag("Thing", Target::World({0.9f, 0}), seconds); }

    bool Shows(const std::string& picture) {
        // Compares sprite identity, so it relies on Load giving the same sprite for the same path.
        return Get<SpriteRenderer>("Thing").GetSprite() == Resources::Load<Sprite>("Levels/Common/" + picture + ".svg");
    }
};

TEST_F(ReactionsTest, AKillBoxKillsOnlyItsTargetsOnlyWhileDraggedAndOnlyAfterItsWait) {
    OpenThing(R"("TouchAndKillEntity": {"_targetEntity": ["Fly", "FarFly"], "_waitEntitiesKilled": ["Gate"]})", R"(
        "Fly": {"CircleCollider": {"radius": 0.2}, "BaseEntity": {}},
        "Bee": {"CircleCollider": {"radius": 0.2}, "BaseEntity": {}},
        "FarFly": {"position": [0.5, 0], "CircleCollider": {"radius": 0.2}, "BaseEntity": {}})");
    // Each try before the last lacks one condition: this drag comes while Gate lives, and the tap
    // after OpenGate is no drag. Bee overlaps Thing as well but is not a listed target.
    Wiggle();
    OpenGate();
    player.Tap("Thing");
    EXPECT_TRUE(Lives("Fly"));
    Wiggle();
    EXPECT_FALSE(Lives("Fly"));
    EXPECT_TRUE(Lives("Bee"));
    EXPECT_TRUE(Lives("FarFly"));
}

TEST_F(ReactionsTest, TouchesAreDeafUntilSwitchedOnAndKillOnTheirOwnHalfOfATap) {
    // The suffix #2 adds a second component of the same type, which the trigger list addresses by
    // the same name. The first kills Early on the press; the second names no target and kills its
    // own entity on the release.
    OpenThing(R"("TouchKillPlus": {"_touchType": "Down", "_entitiesTarget": ["Early"]},
        "TouchKillPlus#2": {}, "BaseEntity": {},
        "AutoActivateEntityBackgroundTrigger": {
            "_waitEntities": ["Gate"], "_backgroundTriggers": [".:TouchKillPlus", ".:TouchKillPlus#2"]})",
              R"("Early": {"BaseEntity": {}})");
    player.Tap("Thing");
    EXPECT_TRUE(Lives("Early") && Lives("Thing"));
    OpenGate();
    // Leaves the activating component time to notice the death of Gate before the press.
    player.Wait(0.1f);
    player.Press("Thing");
    EXPECT_FALSE(Lives("Early"));
    EXPECT_TRUE(Lives("Thing"));
    player.Release();
    EXPECT_FALSE(Lives("Thing"));
}

TEST_F(ReactionsTest, DraggingFillsOnlyTheListedSpritesAfterItsWait) {
    WriteResource("Cup.json", R"({"SpriteRenderer": {"sprite": "Levels/Common/star.svg"},
                                  "CircleCollider": {"radius": 1}, "FillSprite": {}})");
    OpenThing(
        R"("TouchAndFill": {"_targetFillSprites": ["Cup"], "_waitBaseEntityKill": ["Gate"], "_amountIncrease": 0.01})",
        R"("Cup": {"include": "Cup.json"}, "Vase": {"include": "Cup.json"})");
    Wiggle();
    EXPECT_EQ(Get<FillSprite>("Cup").FillAmount(), 0);
    OpenGate();
    Wiggle();
    // About ten increases of 0.01 fit the short drag, with a tolerance of three either way. Vase
    // lies in the same place but is not listed, so it stays at 0.
    EXPECT_NEAR(Get<FillSprite>("Cup").FillAmount(), 0.1f, 0.03f);
    EXPECT_EQ(Get<FillSprite>("Vase").FillAmount(), 0);
}

TEST_F(ReactionsTest, ASpawnerDropsTwoAtOnceAndThenKeepsItsPace) {
    WriteResource("Config/LevelObjects.json",
                  R"({"$type": "ObjectFactory", "_objectInfos": [{"key": "Grain", "template": "Grain.json"}]})");
    // The template's own position (4, 4) differs from Soup's, so the check below shows that
    // _spawnPos decides where a grain appears.
    WriteResource("Grain.json",
                  R"({"AutoPlaySound": {"_turnOffRealtime": true}, "SpriteRenderer": {}, "position": [4, 4]})");
    OpenThing(R"("TouchSpawnPlus": {"_objectSpawnKey": "Grain", "_colliderSpawnIn": [".", "Soup"], "_timeSpawn": 1,
                                    "_spawnPos": "Soup"})",
              R"("Soup": {"position": [0, -0.5], "CircleCollider": {"radius": 1}})");
    Wiggle(1.7f);
    auto grains = Scene::FindComponents<SpriteRenderer>();
    // Thing has a SpriteRenderer too, so only objects named Grain are kept. Two at once and one
    // after a second make 3 in 1.7 seconds; a fourth would be due at 2.
    std::erase_if(grains, [](const SpriteRenderer* sprite) { return sprite->Owner().Name() != "Grain"; });
    ASSERT_EQ(grains.size(), 3);
    EXPECT_THAT(grains[0]->Owner().Position(), IsNear(Vector3(0, -0.5f, 0)));
}

TEST_F(ReactionsTest, AHeldObjectStraightensAndGrowsToAtMostTwiceItsSize) {
    OpenThing(R"("RotationAndTouch": {"_rotationStart": [0, 0, 30]}, "ScaleAndTouch": {"_scaleValue": 1.5})");
    const SceneObject& thing = player.WaitFor("Thing");
    player.Press("Thing");
    player.Wait(0.3f);
    // DeltaAngle takes the short way round, so 359.995 counts as 0.005 away from 0. The scale
    // stops at its limit of 2, and the release brings back both the starting angle and size.
    EXPECT_NEAR(Math::DeltaAngle(thing.EulerAngles().z, 0), 0, 0.01f);
    EXPECT_THAT(thing.LocalScale(), IsNear(Vector3(2)));
    player.Release();
    player.Wait(0.3f);
    EXPECT_NEAR(thing.EulerAngles().z, 30, 0.01f);
    EXPECT_THAT(thing.LocalScale(), IsNear(Vector3(1)));
}

TEST_F(ReactionsTest, PressesAlternateBetweenTwoSprites) {
    OpenThing(R"("ChangeSpritePlus": {"sprite": "Levels/Common/star.svg", "_revertSprite": "Levels/Common/heart.svg",
                                      "_revert": true, "_revertWhenDownAgain": true})");
    // Odd presses show the sprite, with index 1, and even ones the revert sprite, with index 0.
    for (const int expected : {1, 0, 1}) {
        player.Tap("Thing");
        EXPECT_EQ(Get<GamePlay::Activity::ChangeSpritePlus>("Thing").IndexChange(), expected);
        EXPECT_TRUE(Shows(expected == 1 ? "star" : "heart"));
    }
}

TEST_F(ReactionsTest, FramesCycleOnlyWhileHeld) {
    OpenThing(R"("ChangeSpritePlus": {"_doNothing": true, "_timeChangeAnimation": 0.5,
                                      "_spritesAnimation": ["Levels/Common/star.svg", "Levels/Common/heart.svg"]})");
    player.Press("Thing");
    player.Wait(0.25f);
    // The first change comes at the press, so heart shows at 0.25 seconds and star after the
    // change at 0.5. Release comes at 0.75; star still showing at 1.3 proves that the change due
    // at 1.0 did not happen.
    EXPECT_TRUE(Shows("heart"));
    player.Wait(0.5f);
    player.Release();
    player.Wait(0.55f);
    EXPECT_TRUE(Shows("star"));
}

TEST_F(ReactionsTest, ATemplateMayStartTheFramesPartWayAndNameTheirStep) {
    OpenThing(R"("ChangeSpritePlus": {"_doNothing": true, "_timeChangeAnimation": 0.5, "_spriteAnimationIndex": 1,
                                      "IdActionRealtime": "frames",
                                      "_spritesAnimation": ["Levels/Common/star.svg", "Levels/Common/heart.svg"]})");
    player.Press("Thing");
    player.Wait(0.25f);
    EXPECT_TRUE(Shows("star"));  // One frame on from where the frames above stand at this moment.
    EXPECT_EQ(Get<GamePlay::Activity::ChangeSpritePlus>("Thing").IdActionRealtime(), "frames");
}

TEST_F(ReactionsTest, EachReleasePlaysOneStepOfASkeletonAndItsFollowerKeepsToItsOrder) {
    WriteResource("Rig.json", R"({"bones": {"Root": {}}, "slots": {}, "animations": {
        "peel": {"duration": 2}, "first": {"duration": 1}, "second": {"duration": 1}}})");
    OpenThing(R"("SkeletonAnimation": {"skeleton": "Rig.json"},
        "TouchAndChangeSpine": {"_timeWaitTouch": 0.9, "_killWhenCompleted": ["Peeled"],
                                "_animationStatus": [{"name": "peel", "percentIncreaseWhenTouch": [0.25, 0.75]}]})",
              R"("Peeled": {"BaseEntity": {}},
        "Follower": {"SkeletonAnimation": {"skeleton": "Rig.json"}, "ChangeSpineWaitEntity": {"_waitBaseEntities": [
            {"entity": "Peeled", "animationSpineChangeName": "first"},
            {"entity": "Gate", "animationSpineChangeName": "second", "killObjWhenChangeAnimation": ["Gate"]}]}})");
    const auto playing = [this](std::string_view name) { return Get<SkeletonAnimation>(name).State().GetCurrent(0); };
    // Gate dies first although it is second in Follower's list. Follower must play nothing until
    // Peeled, the first in the list, is dead too.
    OpenGate();
    player.Tap("Thing");
    player.Wait(0.6f);
    player.Tap("Thing");  // Too soon.
    player.Wait(2);
    // The first release plays a quarter of the two-second animation, 0.25 * 2 = 0.5. The tap after
    // 0.6 seconds falls within _timeWaitTouch of 0.9 and adds nothing.
    EXPECT_NEAR(playing("Thing")->trackTime, 0.5f, 2 * Frame);
    EXPECT_FALSE(playing("Follower"));

    // The remaining 0.75 takes 1.5 seconds, so the animation completes within the wait and kills
    // Peeled. Follower then goes through both entries, ends on "second" and removes Gate.
    player.Tap("Thing");
    player.Wait(1.6f);
    EXPECT_FALSE(Lives("Peeled"));
    EXPECT_EQ(playing("Follower")->animation.name, "second");
    EXPECT_FALSE(Player::Find("Gate"));
}

TEST_F(ReactionsTest, AnItemIsDeafUntilItHasFlownOutOfItsBoxEvenUnderAFingerThatWaitsForIt) {
    OpenThing(R"("RandomTouchBox": {"_lists": [{"transform": "Shelf", "items": ["Toy"]}]})", R"(
        "Shelf": {"position": [3, 0]},
        "Toy": {"SpriteRenderer": {"order": 4}, "CircleCollider": {"radius": 1}, "BaseEntity": {},
                "TouchKillPlus": {"_touchType": "Down"}, "TopRenderPlus": {"_useSortLayerOrder": true, "_order": 9}})");
    EXPECT_FALSE(Player::Find("Toy"));
    player.Tap("Thing");
    player.Wait(0.3f);
    EXPECT_FALSE(Player::Find("Thing"));
    // Begins while Toy is still flying and lasts until it has landed. A press begun in flight must
    // neither kill it nor raise its order from 4 to 9; the fresh tap below does kill it.
    player.Hold("Toy", 0.5f);
    EXPECT_TRUE(Lives("Toy"));
    EXPECT_EQ(Get<SpriteRenderer>("Toy").SortingOrder(), 4);
    EXPECT_THAT(Vector2(player.WaitFor("Toy").Position()), IsNear(Vector2(3, 0)));
    player.Tap("Toy");
    EXPECT_FALSE(Lives("Toy"));
}

}  // namespace
