/*
 * Checks where UI rectangles end up, in pixels, after anchoring, scaling, grouping and animation.
 * Show builds a canvas from JSON, and Edges gives a rectangle as left, bottom, right, top, with y
 * counted from the bottom of a screen that starts at 720 by 1280. Changes to the screen or the
 * tree are followed by a Step or a forced rebuild before the edges are read again.
 */
#include "Engine/UI/Animator.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/Text.h"
#include "Tests/Support/CanvasTest.h"

using namespace Engine;
using glm::ivec4;

namespace {

// Counts the notices of a changed rectangle that its object gets. It is added after the first
// layout, so that layout is not counted.
class ResizeCounter : public Component, public IRectChangeHandler {
public:
    void OnRectChanged() override { ++count; }

    int count = 0;
};

using UILayout = CanvasTest;

TEST_F(UILayout, AnchorsPlaceRectanglesAndFollowTheScreen) {
    Show(R"("Corner": {"position": [10, -20], "RectTransform": {"anchor": "TopLeft", "size": [100, 50]}},
            "Plain": {"children": {"Bar": {"RectTransform": {"anchor": "StretchBottom", "size": [0, 80]}}}},
            "Inset": {"RectTransform": {"anchor": "Stretch", "margin": [1, 2, 3, 4]}, "children": {
                "Dot": {"RectTransform": {"anchor": [1, 0], "pivot": [0.5, 0.5], "size": [10, 10]}}}})");
    const auto& barResizes = player.WaitFor("Bar").AddComponent<ResizeCounter>();
    const auto& cornerResizes = player.WaitFor("Corner").AddComponent<ResizeCounter>();
    EXPECT_EQ(Edges("Corner"), ivec4(10, 1210, 110, 1260));
    EXPECT_EQ(Edges("Bar"), ivec4(0, 0, 720, 80));
    // The margins run left, top, right, bottom: 720 - 3 = 717 and 1280 - 2 = 1278.
    EXPECT_EQ(Edges("Inset"), ivec4(1, 4, 717, 1278));

    Screen::Current().size = {400, 600};
    Step(2);
    EXPECT_EQ(Edges("Corner"), ivec4(10, 530, 110, 580));
    EXPECT_EQ(Edges("Bar"), ivec4(0, 0, 400, 80));
    // The anchor is the bottom right corner of Inset, now at (397, 4), and the centred pivot puts
    // 5 pixels on each side of it.
    EXPECT_EQ(Edges("Dot"), ivec4(392, -1, 402, 9));
    EXPECT_EQ(barResizes.count, 1);
    // Corner has moved with the top edge but kept its size, and a move alone sends no notice.
    EXPECT_EQ(cornerResizes.count, 0);
}

TEST_F(UILayout, AMovedObjectStaysMovedWhenCopiedResizedOrReparented) {
    SceneObject& canvas = Show(R"("Box": {"RectTransform": {"anchor": "TopRight", "size": [100, 100]}},
                                  "Other": {"position": [50, 50], "RectTransform": {"size": [300, 300]}})");
    SceneObject& box = player.WaitFor("Box");
    box.SetPosition(box.Position() + Vector3(-20, -30, 0));
    Instantiate(box, &canvas).SetName("Copy");
    EXPECT_THAT(Get<RectTransform>("Box").AnchoredPosition(), IsNear(Vector2(-20, -30)));

    Screen::Current().size = {400, 600};
    Step();
    // The offset from the top right corner is what lasts: 400 - 20 = 380 and 600 - 30 = 570 are
    // the new right and top edges.
    EXPECT_EQ(Edges("Box"), ivec4(280, 470, 380, 570));
    EXPECT_EQ(Edges("Copy"), Edges("Box"));

    box.SetParent(canvas.Find("Other"));
    Get<RectTransform>("Box").SetSizeDelta({50, 50});
    // The new parent leaves the box where it was on the screen, and the smaller size shrinks it
    // towards its top right pivot.
    EXPECT_EQ(Edges("Box"), ivec4(330, 520, 380, 570));
}

// The scale is the larger of 1080 / width and 1920 / height. At 540 by 1260 the width decides,
// with 2 units to a pixel; at 720 by 960 the height does, also with 2. The other side then has
// units to spare, so nothing of the design is cut off.
TEST_F(UILayout, TheScalerShowsTheWholeDesignScreenOnPhonesAndTablets) {
    const SceneObject& canvas = Show("", R"("Canvas": {}, "CanvasScaler": {})");
    const std::pair<Vector2Int, Vector2> cases[] = {
        {{720, 1280}, {1080, 1920}}, {{540, 1260}, {1080, 2520}}, {{720, 960}, {1440, 1920}}};
    for (const auto& [screen, units] : cases) {
        Screen::Current().size = screen;
        Step();
        EXPECT_THAT(canvas.RequireComponent<RectTransform>().Size(), IsNear(units));
        EXPECT_EQ(Edges("Canvas"), ivec4(0, 0, screen));
    }
}

TEST_F(UILayout, NestedGroupsFitTheirContentAndFollowItsChanges) {
    Show(R"("Column": {"RectTransform": {"anchor": "TopLeft", "size": [300, 0]},
        "VerticalLayout": {"padding": 10, "spacing": 5, "fitHeight": true, "expand": true}, "children": {
            "A": {"RectTransform": {"size": [50, 40]}, "LayoutElement": {}},
            "Row": {"RectTransform": {}, "HorizontalLayout": {"fitHeight": true, "alignment": "Bottom"}, "children": {
                "B": {"RectTransform": {"size": [80, 60]}},
                "C": {"RectTransform": {"size": [0, 20]}, "LayoutElement": {"flexible": 1}}}}}})");
    // The height is 10 + 40 + 5 + 60 + 10 = 125, with the row as tall as B, its tallest child.
    EXPECT_EQ(Edges("Column"), ivec4(0, 1155, 300, 1280));
    EXPECT_EQ(Edges("A"), ivec4(10, 1230, 290, 1270));
    // C takes the width that B leaves, 280 - 80 = 200, and sits on the bottom of the row.
    EXPECT_EQ(Edges("C"), ivec4(90, 1165, 290, 1185));

    Get<LayoutElement>("A").SetPreferredHeight(140);
    // Rebuilds at once, without a Step. A has grown by 100, so everything below it drops by 100.
    LayoutGroup::ForceRebuild(player.WaitFor("Column"));
    EXPECT_EQ(Edges("C"), ivec4(90, 1065, 290, 1085));

    player.WaitFor("Row").SetSiblingIndex(0);
    player.WaitFor("B").Destroy();
    Step();
    // With B gone the row is only 20 high and C has all of its width; being first, the row now
    // starts right under the top padding.
    EXPECT_EQ(Edges("C"), ivec4(10, 1250, 290, 1270));

    player.WaitFor("A").SetActive(false);
    Step();
    // An inactive child takes neither height nor spacing: 10 + 20 + 10 = 40.
    EXPECT_EQ(Edges("Column"), ivec4(0, 1240, 300, 1280));
}

TEST_F(UILayout, AGridWrapsAtItsWidthAndLeavesSettledChildrenAlone) {
    Show(R"("Grid": {"RectTransform": {"anchor": "BottomLeft", "size": [250, 0]},
        "GridLayout": {"cellSize": [100, 50], "spacing": [10, 20], "fitHeight": true},
        "children": {"A": {"RectTransform": {}}, "B": {"RectTransform": {}}, "C": {"RectTransform": {}}}})");
    // Two cells and a gap take 210 of the 250, and a third cell would need 320. The 40 left over
    // are split, so the columns start at 20 and 130.
    EXPECT_EQ(Edges("B"), ivec4(130, 70, 230, 120));
    EXPECT_EQ(Edges("C"), ivec4(20, 0, 120, 50));

    player.WaitFor("C").SetPosition({50, 25, 0});
    // Moving a child by hand does not make the grid lay it out again, even over two frames.
    Step(2);
    EXPECT_EQ(Edges("C"), ivec4(0, 0, 100, 50));
}

TEST_F(UILayout, ATextWithoutASizePushesItsNeighbourAsItGrows) {
    Show(R"("Row": {"RectTransform": {"anchor": "Stretch"}, "HorizontalLayout": {"alignment": "Left"}, "children": {
        "Amount": {"Text": {"text": "1"}}, "Icon": {"RectTransform": {"size": [10, 10]}}}})");
    const int before = Edges("Icon").x;
    Get<Text>("Amount").SetText("10000");
    Step();
    EXPECT_GT(Edges("Icon").x, before + 80);
    // The icon starts exactly where the text ends, as the row has no spacing.
    EXPECT_EQ(Edges("Icon").x, Edges("Amount").z);
}

TEST_F(UILayout, AnAnimatorPlaysNamedStatesFromWhereTheLastOneLeftOff) {
    SceneObject& object = Spawn(R"({"position": [0, 5], "children": {"Glow": {}}, "Animator": {"controller": {
        "initial": "Bob", "states": {
            "Bob": {"duration": 1, "loop": true, "tracks": [{"property": "Y", "values": [0, 10, 0]}]},
            "Close": {"duration": 0.5, "tracks": [{"property": "Y", "values": [0]},
                {"property": "Scale", "values": [0]}, {"target": "Glow", "property": "Alpha", "values": [0.2]}]}}}}})");
    auto& animator = object.RequireComponent<Animator>();
    Advance(2.5f);
    // Half way through the third loop the track is at its peak of 10, added to the object's own y
    // of 5.
    EXPECT_NEAR(object.Position().y, 15, 0.01f);

    animator.Play("Close");
    Advance(0.25f);
    // A track with a single value runs to it from the current one: half way from 10 to 0 is 5,
    // above the base of 5.
    EXPECT_NEAR(object.Position().y, 10, 0.01f);
    animator.SetEnabled(false);
    // A disabled animator stands still, so the scale stays half way between 1 and 0.
    Advance(1);
    EXPECT_NEAR(object.LocalScale().x, 0.5f, 0.01f);

    animator.SetEnabled(true);
    animator.Play("Close");
    Advance(1);
    EXPECT_THAT(object.Position(), IsNear(Vector3(0, 5, 0)));
    // Glow was spawned without a CanvasGroup; the Alpha track brought it one.
    EXPECT_FLOAT_EQ(Get<CanvasGroup>("Glow").Alpha(), 0.2f);
    EXPECT_FALSE(animator.IsPlaying());
    EXPECT_THAT([&] { animator.Play("Dance"); }, ThrowsWith("no state \"Dance\""));
}

}  // namespace
