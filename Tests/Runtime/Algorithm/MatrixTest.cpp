/*
 * Checks the grid that the path finders search, then the helpers that turn free points into cells
 * and trim paths. Blocks add a cost and required bits to a cell, links add neighbours, and rays
 * read both bits and costs. Drawn maps list their top row first, so the last string is y = 0.
 */
#include "Runtime/Algorithm/PathUtils.h"
#include "Tests/Runtime/Algorithm/DrawnMatrix.h"
#include "Tests/Support/EngineTest.h"

using namespace Engine;
using namespace Zorvane;
using testing::FieldsAre;

namespace {

using Cells = std::vector<Vector2Int>;
using Points = std::vector<Vector2>;

// Keeps the cells of any range of positions and drops the rest, so that only cells and their order
// are compared.
template <class Range>
Cells CellsOf(const Range& positions) {
    Cells cells;
    for (const auto& position : positions) {
        cells.push_back(position.cell);
    }
    return cells;
}

TEST(MatrixTest, ACellIsPassableOnlyWithTheBitsOfAllItsBlocks) {
    Matrix matrix(2, 2);
    const int first = matrix.AddBlock({0, 0}, 1, 1.5f);
    const int second = matrix.AddBlock({0, 0}, 2, 1);
    EXPECT_THAT(matrix.GetCost({0, 0}, 2), FieldsAre(false, 0));
    // Mask 3 holds the bits of both blocks, so the cell opens and their costs add up: 1.5 + 1 =
    // 2.5. Mask 2 lacks bit 1 and gets no cost at all.
    EXPECT_THAT(matrix.GetCost({0, 0}, 3), FieldsAre(true, 2.5f));

    EXPECT_TRUE(matrix.RemoveBlock(first));
    EXPECT_FALSE(matrix.RemoveBlock(first));
    EXPECT_THAT(matrix.GetCost({0, 0}, 2), FieldsAre(true, 1));

    matrix.RemoveBlock({0, 0});
    EXPECT_THAT(matrix.GetCost({0, 0}, 2), FieldsAre(true, 0));
    // This block went with its whole cell, and its id now throws like one that was never handed
    // out. The repeated removal above, from a cell that still held a block, only returned false.
    EXPECT_THROW(matrix.RemoveBlock(second), std::out_of_range);
    EXPECT_THROW(matrix.RemoveBlock(99), std::out_of_range);
}

TEST(MatrixTest, NeighboursFollowBlocksLinksAndSize) {
    Matrix matrix(2, 3);
    const auto neighbors = [&] { return CellsOf(matrix.GetNeighborPositions({0, 1}, 0)); };
    EXPECT_EQ(neighbors(), (Cells{{1, 1}, {0, 2}, {0, 0}}));

    matrix.AddBlock({1, 1}, Wall, 0);
    EXPECT_EQ(neighbors(), (Cells{{0, 2}, {0, 0}}));

    matrix.Link({0, 1}, {-9, 9});
    // Linking the same pair twice must still list the target once.
    matrix.Link({0, 1}, {-9, 9});
    EXPECT_EQ(neighbors(), (Cells{{0, 2}, {0, 0}, {-9, 9}}));

    // A linked cell may lie outside the matrix, and a block there still closes it.
    matrix.AddBlock({-9, 9}, Wall, 0);
    EXPECT_EQ(neighbors(), (Cells{{0, 2}, {0, 0}}));

    matrix.SetHeight(2);
    EXPECT_EQ(neighbors(), (Cells{{0, 0}}));
}

TEST(MatrixTest, ARayStopsWhereItEntersAWallOrADearCell) {
    const auto matrix = DrawMatrix({"....",  //
                                    ".2..",  //
                                    "..#."});
    // The result is the fraction of the way to the end point. The wall at (2, 0) begins at x =
    // 1.5, and 1.5 / 3 = 0.5.
    EXPECT_THAT(matrix->Raycast({0, 0}, {3, 0}, 0, 9), FieldsAre(true, 0.5f));
    EXPECT_THAT(matrix->Raycast({2, 2}, {2, -2}, 0, 9), FieldsAre(true, 0.375f));
    // The ray enters cell (1, 1) at x = 1.5, after 1.5 of 4 columns. Its cost of 2 is over the
    // limit of 1 here but within the limit of 2 below.
    EXPECT_THAT(matrix->Raycast({3, 2}, {-1, 0}, 0, 1), FieldsAre(true, 0.375f));
    EXPECT_THAT(matrix->Raycast({3, 2}, {-1, 0}, 0, 2), FieldsAre(false, 0));
    // The last argument widens the ray. At y = 1 a half width of 0.4 reaches down to 0.6 and
    // clears the wall, whose top is at 0.5, while 0.6 reaches 0.4 and hits it.
    EXPECT_THAT(MatrixExtensions::Raycast(*matrix, {0, 1}, {3, 1}, 0, 9, 0.4f), FieldsAre(false, 0));
    EXPECT_THAT(MatrixExtensions::Raycast(*matrix, {0, 1}, {3, 1}, 0, 9, 0.6f), FieldsAre(true, 0.5f));
    EXPECT_THROW(matrix->Raycast({0, 0}, {NAN, 0}, 0, 9), std::out_of_range);
}

TEST(PathUtilsTest, PointsBecomeTheCellsAroundThem) {
    using namespace PathUtils;
    EXPECT_EQ(CellsOf(FindNearestPositions({1, 2})), (Cells{{1, 2}}));
    EXPECT_EQ(CellsOf(FindFourWayPositions({1, 2})), (Cells{{1, 3}, {1, 1}, {2, 2}, {0, 2}}));
    EXPECT_EQ(CellsOf(FindFourWayPositions({-0.5f, 0.5f})), (Cells{{-1, 0}, {0, 0}, {-1, 1}, {0, 1}}));

    EXPECT_EQ(FindPosition({1, 2}, MoveDirection::Left), Vector2Int(0, 2));
    EXPECT_EQ(FindPosition({1, 2.25f}, MoveDirection::Up), Vector2Int(1, 3));
    // Between two columns there is no single cell above, so the answer is empty. A point that is
    // off the grid on both axes throws instead.
    EXPECT_EQ(FindPosition({1.5f, 2}, MoveDirection::Up), std::nullopt);
    EXPECT_THROW(FindPosition({1.5f, 2.5f}, MoveDirection::Up), std::out_of_range);
    // NOLINTNEXTLINE(clang-analyzer-optin.core.EnumCastOutOfRange): a direction that is none of the four, on purpose
    EXPECT_THROW(FindPosition({1, 2}, MoveDirection{4}), std::invalid_argument);
}

TEST(PathUtilsTest, APathIsTrimmedToItsEndsAndMeasuredAlongItsSegments) {
    using PathUtils::NormalizePath;
    // The start lies on the first segment and the end on the last, so the outer points go. The
    // length is 0.5 + 1 + 1 + 0.5 = 3.
    EXPECT_THAT(NormalizePath({0.5f, 0}, {3, 0.5f}, Points{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}}),
                FieldsAre(Points{{1, 0}, {2, 0}, {3, 0}}, 3));
    EXPECT_THAT(NormalizePath({0, 0}, {3, 4}, Points{{0, 0}, {3, 4}}), FieldsAre(Points{}, 5));
    // The end lies beyond the last point, which therefore stays: 5 + 4 + 0.25 = 9.25.
    EXPECT_THAT(NormalizePath({0, 0}, {7, 4.25f}, Points{{0, 0}, {3, 4}, {7, 4}}),
                FieldsAre(Points{{3, 4}, {7, 4}}, 9.25f));
}

}  // namespace
