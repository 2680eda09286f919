/*
 * Checks by the colours at three points that the pictures of a skeleton follow their bones,
 * overlap in the order of the slots, and change sides together when the skeleton is mirrored.
 */
#include "Engine/Skeleton/SkeletonAnimation.h"
#include "Tests/Engine/Render/DrawingTest.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

using SkeletonDrawingTest = DrawingTest;

TEST_F(SkeletonDrawingTest, SlotsAreDrawnOnTheirBonesFromBackToFrontAndMirrorTogether) {
    WritePicture("red.svg", R"(<rect width="320" height="320" fill="#f00"/>)");
    WriteResource("figure.json", R"({"bones": {"Body": {}, "Hand": {"parent": "Body", "position": [2, 0]}},
                                     "slots": {"Hand": "red", "Body": "square"}})");
    SceneObject& figure = Spawn(R"({"position": [0, 4], "SkeletonAnimation": {"skeleton": "figure.json"}})");
    // Both pictures cover the point at x = 1. White shows there because "Body" is listed after
    // "Hand" and so is drawn over it.
    EXPECT_THAT(Shown({{-3, 4}, {1, 4}, {3, 4}}), ElementsAre(Black, White, Red));
    figure.RequireComponent<SkeletonAnimation>().GetSkeleton().SetScaleX(-1);
    EXPECT_THAT(Shown({{-3, 4}, {1, 4}, {3, 4}}), ElementsAre(Red, White, Black));
}

}  // namespace
