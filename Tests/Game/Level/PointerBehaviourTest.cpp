/*
 * Checks how touch behaviours and animations treat a single object named Thing. Open builds the
 * level around the components a test supplies, the short helpers drive the pointer in world units,
 * and the tests compare the object's state before, during and after a press. Several tests change
 * the pause in the middle of a gesture, because a press and its release must stay paired. The
 * animation tests start their object inactive, so that time runs from the moment they enable it.
 */
#include "Assets/Scripts/Level/Core/Settings.h"
#include "Assets/Scripts/Level/Entities/BaseEntity.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Render/CameraController.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/Scene.h"
#include "Tests/Support/Game/GameTest.h"

using namespace Engine;

namespace {

// Tolerance, in world units, for a stretch that follows the pointer.
constexpr float Pixel = 0.04f;

class PointerBehaviourTest : public GameTest {
protected:
    /// A level of one thing to press, at the origin, with these components.
    SceneObject& Open(std::string_view components) {
        // Written for each level, so that spawning components have a template whose copies Drops
        // can count.
        WriteResource("Drop.json", R"({"BaseEntity": {"key": "drop"}})");
        return OpenLevel(
                   fmt::format(R"({{"children": {{"Thing": {{"BoxCollider": {{"size": [2, 2]}}, {}}}}}}})", components))
            .Child(0);
    }

    void Press(float x = 0, float y = 0) { player.Press(Target::World({x, y})); }
    void MoveTo(float x, float y) { player.MoveTo(Target::World({x, y}), 0.05f); }

    // Counts each BaseEntity in the scene, so it gives the number of drops only if Thing has no
    // BaseEntity itself.
    static int Drops() { return static_cast<int>(Scene::FindComponents<BaseEntity>().size()); }
};

TEST_F(PointerBehaviourTest, APressThatThePauseIgnoredIsIgnoredToItsEnd) {
    SceneObject& thing = Open(R"("SpriteRenderer": {"order": 5}, "Rigidbody": {"gravityScale": 0}, "TopRender": {},
        "TouchAndDrag": {}, "TouchAndDragAddForce": {"target": "."}, "PullMilk": {}, "FillHole": {"putBack": true},
        "position": [0.5, 0])");
    Settings::isPaused = true;
    Press();
    // The finger is still down when the pause ends, so the move and release reach an unpaused
    // game. They must change neither scale, position nor order, since the press never began.
    Settings::isPaused = false;
    MoveTo(4, 0);
    EXPECT_EQ(thing.LocalScale(), Vector3(1));
    player.Release();
    player.Wait(0.5f);
    EXPECT_EQ(thing.Position(), Vector3(0.5f, 0, 0));
    EXPECT_EQ(Get<SpriteRenderer>("Thing").SortingOrder(), 5);
}

TEST_F(PointerBehaviourTest, AReleaseDuringAPauseStillUndoesThePress) {
    Open(R"("SpriteRenderer": {"order": 5}, "Rigidbody": {"bodyType": "Static"}, "TopRender": {},
        "TouchChangeRigidbody2D": {"type": "Kinematic"}, "children": {"Part": {"SpriteRenderer": {"order": 6}}})");
    const auto state = [this] {
        return std::tuple(Get<SpriteRenderer>("Thing").SortingOrder(), Get<SpriteRenderer>("Thing/Part").SortingOrder(),
                          Get<Rigidbody>("Thing").GetBodyType());
    };
    Press();
    // The press raises the object and its child by 100 each, 5 to 105 and 6 to 106, which keeps
    // their order. If the paused release were ignored, they would stay raised and Kinematic.
    EXPECT_EQ(state(), std::tuple(105, 106, BodyType::Kinematic));
    Settings::isPaused = true;
    player.Release();
    EXPECT_EQ(state(), std::tuple(5, 6, BodyType::Static));
}

TEST_F(PointerBehaviourTest, AFlingIsAsStrongAsTheSwipeIsLong) {
    Open(R"("Rigidbody": {"gravityScale": 0}, "TouchAndDragAddForce": {"target": "."})");
    player.Drag(Target::World({0, 0}), Target::World({1.5f, -3}));
    player.Step(2);
    // The velocity is the swipe times 10/3: 1.5 becomes 5 and -3 becomes -10. Gravity is off, so
    // the two steps do not bend it.
    EXPECT_LT(glm::distance(Get<Rigidbody>("Thing").Velocity(), Vector2(5, -10)), 0.2f);
}

TEST_F(PointerBehaviourTest, ItsAxisSaysWhichEndFacesTheFingerAndAReleaseTurnsItBack) {
    SceneObject& thing = Open(R"("rotation": 10, "TouchAndRotate2": {"axis": [0, 0, -1]})");
    Press(0.5f, 0);
    MoveTo(3, 0);
    // The finger is directly to the right. With axis -1 the lower end faces it, and a quarter turn
    // brings that end from down to right, hence 90 degrees.
    EXPECT_NEAR(thing.EulerAngles().z, 90, 1);
    player.Release();
    EXPECT_NEAR(thing.EulerAngles().z, 10, 0.01f);
}

TEST_F(PointerBehaviourTest, ASpawnerStartsAtOnceAndStopsWithThePress) {
    Open(R"("TouchSpawn": {"template": "Drop.json", "spawnPosition": "."})");
    player.Hold("Thing", 2.5f);
    player.Wait(2);
    // Three drops in 2.5 seconds fit drops at 0, 1 and 2 seconds. The wait after the release must
    // add none.
    EXPECT_EQ(Drops(), 3);
}

TEST_F(PointerBehaviourTest, APullStretchesUpToItsLimitAndKillsOnlyWhenHeldWithoutABreak) {
    SceneObject& thing = Open(R"("BaseEntity": {}, "PullKill": {"BaseEntities": ["."]})");
    Press();
    MoveTo(0, 1.5f);
    EXPECT_NEAR(thing.LocalScale().y, 1.5f, Pixel);
    // Each round eases to 2.4 before pulling to the limit, which breaks the hold. The two holds of
    // 0.6 seconds must not add up; only the further 0.5, about 1.1 unbroken, kills.
    for (int pull = 0; pull < 2; ++pull) {
        MoveTo(0, 2.4f);
        MoveTo(0, 5);
        player.Wait(0.6f);
    }
    EXPECT_EQ(thing.LocalScale().y, 2);
    EXPECT_TRUE(Get<BaseEntity>("Thing").IsReady());
    player.Wait(0.5f);
    EXPECT_FALSE(Get<BaseEntity>("Thing").IsReady());
    // Once the entity is dead, the same finger no longer stretches it and the scale is back at 1.
    MoveTo(0, 2);
    EXPECT_EQ(thing.LocalScale().y, 1);
}

TEST_F(PointerBehaviourTest, MilkComesAgainOnlyAfterThePullHasSlackened) {
    Open(R"("PullMilk": {"milkTemplate": "Drop.json", "spawnPosition": "."})");
    // Returns only the drops of this pull, since earlier ones stay in the scene. Easing to -1 is
    // not slack enough for new milk; easing to -0.3 is.
    const auto pullAfterEasingTo = [this](float y) {
        const int before = Drops();
        MoveTo(0, y);
        MoveTo(0, -4);
        return Drops() - before;
    };
    const auto aSquirt = testing::AllOf(testing::Ge(3), testing::Le(5));
    Press();
    EXPECT_THAT(pullAfterEasingTo(0), aSquirt);
    EXPECT_EQ(pullAfterEasingTo(-1), 0);
    EXPECT_THAT(pullAfterEasingTo(-0.3f), aSquirt);
}

using AnimationTest = PointerBehaviourTest;

TEST_F(AnimationTest, DisablingCancelsADelayedStartAndRestoresAPulsingScale) {
    SceneObject& thing = Open(R"("active": false, "DOBlendableLocalMoveBy": {"delay": 1, "byValue": [2, 0, 0]},
        "DOBlendableScaleBy": {"revert": true, "loop": -1})");
    thing.SetActive(true);
    player.Wait(0.5f);
    EXPECT_NEAR(thing.LocalScale().x, 1.05f, 0.005f);
    // Comes half a second into the one-second delay, so the move must never start, and in
    // mid-pulse, so the scale must return to exactly 1. Enabling again starts the delay from the
    // beginning.
    thing.SetActive(false);
    player.Wait(3);
    EXPECT_EQ(thing.Position().x, 0);
    EXPECT_EQ(thing.LocalScale().x, 1);

    thing.SetActive(true);
    player.Wait(3);
    EXPECT_NEAR(thing.Position().x, 2, 0.001f);
}

TEST_F(AnimationTest, ATurnThereAndBackIsEasedAsOneCurve) {
    SceneObject& thing = Open(R"("active": false,
        "DOBlendableRotateBy": {"byValue": [0, 0, 80], "revert": true, "ease": "InQuad"})");
    thing.SetActive(true);
    player.Wait(1);
    // At half time InQuad has covered 0.5 * 0.5 = 0.25 of the whole way there and back, which is
    // half of the way out: 40 of 80 degrees. Eased leg by leg, it would stand at 80.
    EXPECT_NEAR(thing.EulerAngles().z, 40, 2);
}

TEST_F(AnimationTest, TheCameraShakesOnlyAtTheListedMoments) {
    SceneObject& thing = Open(R"("active": false, "ShakeCamera": {"shakeOn": ["Disabled", "Destroyed"]})");
    thing.SetActive(true);
    player.Step();
    EXPECT_FALSE(CameraController::Main().IsShaking());
    thing.SetActive(false);
    // No step lies between, so the shake has to start within the disabling itself.
    EXPECT_TRUE(CameraController::Main().IsShaking());
}

}  // namespace
