/*
 * Checks surfaces that are changed by brushing: ScratchCard, whose cover is scratched off or
 * restored, and PaintSurface, which is painted and erased. Swipe plays a finger that brushes at
 * one point in each frame, and the tests then read single colours and the scratched share. Much of
 * this turns on strokes: points of one stroke are joined by a line, points of different strokes
 * are not.
 */
#include "Engine/Input/Input.h"
#include "Engine/Surface/PaintSurface.h"
#include "Engine/Surface/ScratchCard.h"
#include "Tests/Engine/Render/DrawingTest.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

class SurfaceTest : public DrawingTest {
protected:
    static Vector2 OnScreen(float x, float y) { return Camera::Main().WorldToScreenPoint({x, y, 0}); }

    /// Holds the finger down, and scratches at one point in each frame.
    void Swipe(ScratchCard& card, const std::vector<Vector2>& points) {
        // Only the pressing matters here, not its place, as the points go to Scratch directly.
        // While the finger stays down, the scratches belong to one stroke.
        Input::Feed::PointerDown({1, 1});
        for (const Vector2 point : points) {
            Step();
            card.Scratch(OnScreen(point.x, point.y));
        }
        Input::Feed::PointerUp({1, 1});
        // The lifting needs a frame of its own, so that the next swipe begins a new stroke.
        Step();
    }
};

TEST_F(SurfaceTest, AFastSwipeLeavesNoGapAndSeparateTouchesAreNotJoined) {
    auto& card = Spawn(R"({"scale": 2, "ScratchCard": {"sprite": "square.svg"}})").RequireComponent<ScratchCard>();
    // Just two points far apart: that (0, 2) between them turns black shows that the gap was
    // filled. The stripe across the card takes a sixth of it.
    Swipe(card, {{-4, 2}, {4, 2}});
    EXPECT_NEAR(card.ScratchedShare(), 1.0f / 6, 0.01f);
    EXPECT_THAT(Shown({{0, 2}, {0, -2}}), ElementsAre(Black, White));

    Swipe(card, {{-2, -2}});
    Swipe(card, {{2, -2}});
    EXPECT_THAT(Shown({{-2, -2}, {0, -2}, {2, -2}}), ElementsAre(Black, White, Black));
}

TEST_F(SurfaceTest, TheShareCountsOnlyTheCoverAndRestoringUndoesIt) {
    // Only the left half of this picture is filled, so a stroke down that half makes the share
    // exactly 1, although the right half was never touched.
    WritePicture("left.svg", R"(<rect width="160" height="320" fill="#fff"/>)");
    auto& card = Spawn(R"({"ScratchCard": {"sprite": "left.svg"}})").RequireComponent<ScratchCard>();
    card.SetBrushScale(Vector2(2));
    Swipe(card, {{-0.8f, -3}, {-0.8f, 3}});
    EXPECT_EQ(card.ScratchedShare(), 1);

    card.MakeUntouched();
    EXPECT_EQ(card.ScratchedShare(), 0);
    card.MakeScratched();
    EXPECT_EQ(ShownAt(-1, 1), Black);
    card.SetMode(ScratchMode::Restore);
    Swipe(card, {{-3, 1}, {3, 1}});
    // The broad brush gives back the upper half, so half of the cover still counts as scratched.
    // The point (1, 1) stays black, since the picture has nothing there to restore.
    EXPECT_NEAR(card.ScratchedShare(), 0.5f, 0.02f);
    EXPECT_THAT(Shown({{-1, 1}, {-1, -1}, {1, 1}}), ElementsAre(White, Black, Black));
}

TEST_F(SurfaceTest, PaintsErasesAndStartsAfresh) {
    WritePicture("red.svg", R"(<rect width="320" height="320" fill="#f00"/>)");
    const Brush brush{Resources::Load<Sprite>("red.svg"), Vector2(0.2f)};
    auto& surface =
        Spawn(R"({"rotation": 90, "PaintSurface": {"sprite": "square.svg"}})").RequireComponent<PaintSurface>();
    const std::vector<Vector2> points{{1, 1}, {-1, 1}, {0, 1}};
    // Paint takes a place in the world: on the surface turned by 90 degrees, the surface's own (1,
    // 1) would have shown up at (-1, 1), which stays white.
    EXPECT_TRUE(surface.Paint(brush, {1, 1}));
    EXPECT_THAT(Shown(points), ElementsAre(Red, White, White));
    // The painting and the erasing fall in different frames, and the white at (0, 1) shows that no
    // line joins them.
    Step();
    EXPECT_TRUE(surface.Erase(brush, {-1, 1}));
    EXPECT_THAT(Shown(points), ElementsAre(Red, Black, White));

    // Copying from nothing leaves the surface empty, unlike its first state, which shows the
    // sprite.
    surface.CopyFrom(nullptr);
    EXPECT_THAT(Shown(points), ElementsAre(Black, Black, Black));
    surface.SetEnabled(false);
    EXPECT_FALSE(surface.Paint(brush, {0, 0}));
}

TEST_F(SurfaceTest, AStrokeEndsWhereTheFingerGoesOnWithoutBrushing) {
    auto& surface = Spawn(R"({"PaintSurface": {"sprite": "square.svg"}})").RequireComponent<PaintSurface>();
    Input::Feed::PointerDown({1, 1});
    surface.Erase({}, {-1.2f, 0});
    // The finger stays down throughout, but moves on for a frame in which nothing is brushed. That
    // ends the stroke, so the middle between the two marks stays white.
    Step();
    Input::Feed::PointerMove({50, 1});
    Step();
    surface.Erase({}, {1.2f, 0});
    EXPECT_THAT(Shown({{-1.2f, 0}, {0, 0}, {1.2f, 0}}), ElementsAre(Black, White, Black));
}

}  // namespace
