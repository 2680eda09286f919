/*
 * Checks where a packer puts rectangles on shelves in a square whose side is passed with each
 * call, and when it refuses them.
 */
#include <gmock/gmock.h>

#include "Engine/Render/ShelfPacker.h"

using namespace Engine;
using testing::Optional;

namespace {

TEST(ShelfPackerTest, APlaceGoesOnTheLowestShelfThatHoldsItWithoutWastingHalf) {
    ShelfPacker packer;
    EXPECT_THAT(packer.Allocate({30, 40}, 64), Optional(Vector2Int(0, 0)));   // A shelf of 48.
    EXPECT_THAT(packer.Allocate({10, 8}, 64), Optional(Vector2Int(0, 48)));   // The first would waste over half.
    EXPECT_THAT(packer.Allocate({10, 30}, 64), Optional(Vector2Int(30, 0)));  // Beside the first.
    // 48 for the first shelf and 16 for the second, so the square is full from top to bottom.
    EXPECT_EQ(packer.Height(), 64);
    EXPECT_EQ(packer.Allocate({65, 1}, 64), std::nullopt);
    // The first shelf has 40 of its 64 taken and 24 left, too little for 30; the second is only 16
    // high.
    EXPECT_EQ(packer.Allocate({30, 20}, 64), std::nullopt);  // No shelf has room, nor is there room for another.
}

TEST(ShelfPackerTest, WhatIsPlacedKeepsItsPlaceAsTheSquareGrowsAndClearingStartsAfresh) {
    ShelfPacker packer;
    EXPECT_THAT(packer.Allocate({64, 64}, 64), Optional(Vector2Int(0, 0)));
    EXPECT_EQ(packer.Allocate({64, 64}, 64), std::nullopt);
    // The side is given with each call, so a larger one opens room to the right and above, and the
    // first place stays taken.
    EXPECT_THAT(packer.Allocate({64, 64}, 128), Optional(Vector2Int(64, 0)));
    EXPECT_THAT(packer.Allocate({64, 64}, 128), Optional(Vector2Int(0, 64)));
    packer.Clear();
    EXPECT_TRUE(packer.IsEmpty());
    EXPECT_THAT(packer.Allocate({64, 64}, 128), Optional(Vector2Int(0, 0)));
}

}  // namespace
