/*
 * Checks that a frame is drawn when something on the screen has changed and skipped when nothing
 * has. DrawFrame reports whether it drew, and ReadBack gives the pixels that the screen then
 * holds. Settled brings the screen to rest first, so that a frame drawn afterwards can be put down
 * to the one change under test. The second test runs a table of such changes through the same
 * steps.
 */
#include "Engine/Render/Device.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/WorldText.h"
#include "Engine/Skeleton/SkeletonAnimation.h"
#include "Engine/Surface/PaintSurface.h"
#include "Engine/Tween/Tweens.h"
#include "Tests/Engine/Render/DrawingTest.h"

using namespace Engine;

namespace {

class UnchangedFrameTest : public DrawingTest {
protected:
    // The figure lists the slot of the hand before that of the body. Its animation "turn" takes
    // the body through 180 degrees in one second, so consecutive frames differ while it plays.
    UnchangedFrameTest() {
        WritePicture("red.svg", R"(<rect width="320" height="320" fill="#f00"/>)");
        WriteResource("figure.json", R"({"bones": {"Body": {}, "Hand": {"parent": "Body", "position": [2, 0]}},
                                         "slots": {"Hand": "red", "Body": "square"},
                                         "animations": {"turn": {"Body": {"rotate": [[1, 180, "Linear"]]}}}})");
    }

    /// Steps and draws until a frame is the same as the last, and answers what the screen then shows.
    static Texture2D Settled() {
        // The bound makes a scene that never comes to rest fail the test instead of hanging it.
        for (int frame = 0; frame < 100; ++frame) {
            if (!Graphics::DrawFrame().drawn) {
                return Shared<Device>().ReadBack();
            }
        }
        ADD_FAILURE() << "Every frame was drawn";
        return Shared<Device>().ReadBack();
    }
};

TEST_F(UnchangedFrameTest, AFrameLikeTheLastIsNotDrawnAndTheScreenKeepsIt) {
    Spawn(R"({"SpriteRenderer": {"sprite": "square.svg"}})");
    EXPECT_TRUE(Graphics::DrawFrame().drawn);
    // Kept to compare with the screen after several skipped frames: skipping must leave these
    // pixels in place, not a blank or older picture.
    const Texture2D first = Shared<Device>().ReadBack();
    for (int frame = 0; frame < 3; ++frame) {
        Step();
        const Graphics::FrameStats stats = Graphics::DrawFrame();
        EXPECT_FALSE(stats.drawn);
        EXPECT_EQ(stats.drawCalls, 0);
    }
    EXPECT_EQ(ShownAt(0, 0), White);  // A screenshot draws all the same.
    // Taking the screenshot above may have touched the screen, so frames are drawn until one is
    // skipped again before the pixels are compared.
    EXPECT_TRUE(std::ranges::equal(Settled().Pixels(), first.Pixels()));
    EXPECT_EQ(Graphics::ReadPixel(Camera::Main().WorldToScreenPoint({0, 0, 0})), White);
}

TEST_F(UnchangedFrameTest, EveryKindOfChangeIsDrawnInTheNextFrame) {
    const auto sprite = [](SceneObject& object) -> SpriteRenderer& {
        return object.RequireComponent<SpriteRenderer>();
    };
    // One row of the table: the JSON of an object to spawn, a change to make to it, and what the
    // frames after the change should do.
    struct Case {
        const char* what;
        const char* object;
        std::function<void(SceneObject&)> change;
        bool runsOn = false;        ///< It changes the frames after too.
        bool looksTheSame = false;  ///< Only the screen's pixels were lost.
    };
    const Case cases[] = {
        {"a move", R"({"SpriteRenderer": {"sprite": "square.svg"}})",
         [](SceneObject& object) { object.SetPosition({1, 0, 0}); }},
        {"an object appearing",
         R"({"children": {"Red": {"active": false, "SpriteRenderer": {"sprite": "red.svg", "order": 1}}}})",
         [](SceneObject& object) { object.Child(0).SetActive(true); }},
        {"another picture", R"({"SpriteRenderer": {"sprite": "square.svg"}})",
         [&](SceneObject& object) { sprite(object).SetSprite(Resources::Load<Sprite>("red.svg")); }},
        {"a colour", R"({"SpriteRenderer": {"sprite": "square.svg"}})",
         [&](SceneObject& object) { sprite(object).SetColor({0, 0, 1}); }},
        {"a text", R"({"WorldText": {"text": "I", "fontSize": 400}})",
         [](SceneObject& object) { object.RequireComponent<WorldText>().SetText("W"); }},
        {"a tween", R"({"SpriteRenderer": {"sprite": "square.svg"}})",
         [](SceneObject& object) { Tweens::Move(object, {3, 0, 0}, 1); }, true},
        {"an animation", R"({"SkeletonAnimation": {"skeleton": "figure.json"}})",
         [](SceneObject& object) {
             object.RequireComponent<SkeletonAnimation>().State().SetAnimation(0, "turn", true);
         },
         true},
        {"particles",
         R"({"ParticleSystem": {"playOnEnable": false, "burst": 5, "speed": 4, "size": 1, "lifetime": 2}})",
         [](SceneObject& object) { object.RequireComponent<ParticleSystem>().Play(); }, true},
        {"a stroke", R"({"PaintSurface": {"sprite": "square.svg"}})",
         [](SceneObject& object) {
             object.RequireComponent<PaintSurface>().Paint({Resources::Load<Sprite>("red.svg"), Vector2(0.2f)},
                                                           {0.5f, 0.5f});
         }},
        {"the window uncovered", R"({"SpriteRenderer": {"sprite": "square.svg"}})",
         [](SceneObject&) { Graphics::RedrawNext(); }, false, true},
        {"a new size", R"({"SpriteRenderer": {"sprite": "square.svg"}})",
         [](SceneObject&) { Screen::Current().size = {300, 480}; }},
    };
    for (const auto& [what, json, change, runsOn, looksTheSame] : cases) {
        SCOPED_TRACE(what);
        // Set anew for each case, since a case may change the size and the next must not inherit
        // it.
        Screen::Current().size = {270, 480};
        SceneObject& object = Spawn(json);
        // The frame in which the object appears is drawn in any case. Only after a skipped frame
        // does a drawn one show that the change was noticed.
        const Texture2D before = Settled();
        change(object);
        Step();
        // An ASSERT leaves the whole test, so the cases after a failing one do not run. The trace
        // above names the case at which it stopped.
        ASSERT_TRUE(Graphics::DrawFrame().drawn);
        const Texture2D after = Shared<Device>().ReadBack();
        // The comparison goes both ways: a change must alter the pixels, unless the case says that
        // it looks the same. Images of different sizes count as different without a look at their
        // pixels, which is how the new size passes.
        EXPECT_EQ(looksTheSame, after.Size() == before.Size() && std::ranges::equal(after.Pixels(), before.Pixels()));
        // Only cases that run on are checked for a second frame. For the others nothing is claimed
        // about whether that frame is drawn.
        if (runsOn) {
            Step();
            EXPECT_TRUE(Graphics::DrawFrame().drawn);
        }
        // Destruction waits for the end of the frame, so a step has to follow, or the next case
        // would begin with this object still in the scene.
        object.Destroy();
        Step();
    }
}

}  // namespace
