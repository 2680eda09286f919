/*
 * Compares the path finders with plain searches written here, first on seeded random maps and on
 * mazes, then on small drawn maps with known answers. A finder is run through Process, or through
 * Find and FindSingle, and afterwards asked for its costs and traces, so each query refers to the
 * latest search. The finders charge for cells by different rules, which the random map tests spell
 * out.
 */
#include <queue>
#include <random>

#include "Bench/Maze.h"
#include "Runtime/Algorithm/Path/BfsPathFinder.h"
#include "Runtime/Algorithm/Path/FloydWarshallPathFinder.h"
#include "Runtime/Algorithm/Path/GenericPathFinder.h"
#include "Runtime/Algorithm/Path/PathFinderExtensions.h"
#include "Tests/Runtime/Algorithm/DrawnMatrix.h"
#include "Tests/Support/EngineTest.h"

using namespace Engine;
using namespace Zorvane;
using namespace Zorvane::PathFinderExtensions;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::Optional;

namespace {

using Cells = std::vector<Vector2Int>;
using Points = std::vector<Vector2>;

// Stands for an unreachable cell. Adding or subtracting a finite cost leaves it infinite, so the
// comparisons need no special case.
constexpr float NoWay = std::numeric_limits<float>::infinity();

std::shared_ptr<IPathFinder> ThetaStar(std::shared_ptr<IMatrix> matrix, bool lazy, float offset = 0) {
    return GenericPathFinder::CreateThetaStar(std::move(matrix), 0, offset, 9, lazy);
}

// The finders that can give a trace. The all-pairs finder is left out because its Trace throws.
std::vector<std::shared_ptr<IPathFinder>> TracingFinders(const std::shared_ptr<IMatrix>& matrix) {
    return {std::make_shared<BfsPathFinder>(matrix, 0), GenericPathFinder::CreateAStar(matrix, 0),
            ThetaStar(matrix, false), ThetaStar(matrix, true)};
}

/// A seeded map, and a search over its picture that shares no code with the finders.
class RandomMapTest : public testing::TestWithParam<int> {
protected:
    static constexpr int Side = 12;

    // Fills the rows from y = 0 upwards, so cells and walls are listed in that order as well. The
    // standard fixes the output of mt19937, and the plain remainder keeps the map of a seed the
    // same on every platform.
    RandomMapTest() {
        std::mt19937 random(GetParam());
        for (int y = 0; y < Side; ++y) {
            for (int x = 0; x < Side; ++x) {
                // Three of the twelve characters are walls, two are cells that cost 1 or 3 to
                // enter, and the other seven are free.
                _rows[Side - 1 - y] += "###13......."[random() % 12];
                (At({x, y}) == '#' ? walls : cells).emplace_back(x, y);
            }
        }
        matrix = DrawMatrix(_rows);
        sources = {cells.front(), cells[cells.size() / 2]};
    }

    // Only meant for open cells, since the character of a wall is no digit and would give a
    // negative cost.
    float EnteringCost(Vector2Int cell) const { return At(cell) == '.' ? 0 : static_cast<float>(At(cell) - '0'); }

    /// The cost to each of `cells`, by relaxing every edge until nothing changes.
    std::vector<float> ReferenceCosts(Vector2Int source, bool payToEnter) const {
        // A border one cell wide surrounds the map and stays infinite, so cells at the edge need
        // no bounds checks. Walls are never relaxed and stay infinite too.
        float costs[Side + 2][Side + 2];
        std::fill_n(&costs[0][0], std::size(costs) * std::size(costs), NoWay);
        costs[source.x + 1][source.y + 1] = 0;
        // Reads the flag of the last sweep and resets it for the next one in a single step. The
        // loop ends after a sweep that lowers no cost.
        for (bool changed = true; std::exchange(changed, false);) {
            for (const Vector2Int cell : cells) {
                const int x = cell.x + 1;
                const int y = cell.y + 1;
                const float cost = std::min({costs[x - 1][y], costs[x + 1][y], costs[x][y - 1], costs[x][y + 1]}) + 1 +
                                   (payToEnter ? EnteringCost(cell) : 0);
                // Must come before the cost is stored, or the comparison would never see a change.
                changed |= cost < costs[x][y];
                costs[x][y] = std::min(costs[x][y], cost);
            }
        }
        std::vector<float> listed;
        for (const Vector2Int cell : cells) {
            listed.push_back(costs[cell.x + 1][cell.y + 1]);
        }
        return listed;
    }

    // Samples the segment twenty times per unit, so one of length 2 is tested at 40 points. Two
    // equal points give no samples, and the division is never reached.
    bool CrossesWall(Vector2 from, Vector2 to) const {
        const float samples = 20 * glm::distance(from, to);
        for (int sample = 0; sample < samples; ++sample) {
            const Vector2 point = Math::Lerp(from, to, static_cast<float>(sample) / samples);
            const Vector2Int cell = glm::round(point);
            // Points on the edge of a cell are skipped, because a path may graze a wall. This also
            // makes it irrelevant which way a half is rounded.
            if (std::max(std::abs(point.x - cell.x), std::abs(point.y - cell.y)) < 0.499f &&
                std::ranges::count(walls, cell) > 0) {
                return true;
            }
        }
        return false;
    }

    std::shared_ptr<Matrix> matrix;
    Cells cells;
    Cells walls;
    Cells sources;

private:
    // The first row is the top of the map, so y = 0 is read from the last one.
    char At(Vector2Int cell) const { return _rows[Side - 1 - cell.y][cell.x]; }

    // An int does not convert to a string, so the braces give twelve empty rows and not a list of
    // one.
    std::vector<std::string> _rows{Side};
};

// The end of the range is exclusive, so the seeds are 1 to 5.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomMapTest, testing::Range(1, 6));

// Take a way of two steps from a cell of cost 1 over one of cost 3 to one of cost 1. Breadth first
// counts the steps, 2. A* charges only the cell in between, 5. All pairs charges both ends as
// well, 7.
TEST_P(RandomMapTest, EachGridFinderAgreesWithAPlainSearchUnderItsOwnCostRule) {
    BfsPathFinder breadthFirst(matrix, 0);
    FloydWarshallPathFinder allPairs(matrix, 0);
    const auto aStar = GenericPathFinder::CreateAStar(matrix, 0);
    const auto costBy = [](IPathFinder& finder, Vector2Int source, Vector2Int cell) {
        // The search has to come first, and the cost is read only if it found a way, because
        // GetCost can throw for a cell that was not reached.
        return FindSingle(finder, source, cell) ? finder.GetCost(cell) : NoWay;
    };

    for (const Vector2Int source : sources) {
        const std::vector<float> steps = ReferenceCosts(source, false);
        const std::vector<float> costs = ReferenceCosts(source, true);
        // One call without destinations is enough here, as this finder answers for every cell from
        // its table.
        allPairs.Process(source, {});
        for (std::size_t index = 0; index < cells.size(); ++index) {
            const Vector2Int cell = cells[index];
            const float cost = costs[index];
            const bool isSource = cell == source;
            EXPECT_EQ(costBy(breadthFirst, source, cell), steps[index]);
            EXPECT_EQ(costBy(*aStar, source, cell), isSource ? 0 : cost - EnteringCost(cell));
            // An open cell that cannot be reached costs -1 here instead of throwing.
            EXPECT_EQ(allPairs.GetCost(cell), cost == NoWay ? -1 : isSource ? 0 : cost + EnteringCost(source));
        }
    }
}

TEST_P(RandomMapTest, EveryFinderReachesWhatCanBeReachedAndCrossesNoWall) {
    auto finders = TracingFinders(matrix);
    // The offset keeps paths away from walls, but it must not make a reachable cell unreachable.
    finders.push_back(ThetaStar(matrix, false, 0.3f));
    finders.push_back(ThetaStar(matrix, true, 0.3f));
    for (const Vector2Int source : sources) {
        const std::vector<float> steps = ReferenceCosts(source, false);
        for (const auto& finder : finders) {
            for (std::size_t index = 0; index < cells.size(); index += 3) {
                const PathTrace trace = FindSingle(*finder, source, cells[index]);
                ASSERT_EQ(trace.has_value(), steps[index] != NoWay);
                if (trace) {
                    EXPECT_EQ(trace->front(), Vector2(source));
                    EXPECT_EQ(trace->back(), Vector2(cells[index]));
                    const auto crosses = [this](Vector2 from, Vector2 to) { return CrossesWall(from, to); };
                    // Looks for two neighbouring points whose segment crosses a wall. Reaching the
                    // end means that there are none.
                    EXPECT_EQ(std::ranges::adjacent_find(*trace, crosses), trace->end());
                }
            }
        }
    }
}

TEST(MazeTest, AStarWalksTheShortestWayThroughAMazeAsAPlainSearchOverArraysDoes) {
    constexpr int Side = 64;
    for (const std::uint32_t seed : {1u, 2u, 3u}) {
        const Maze maze(Side, 3, seed);
        const std::vector<char>& blocked = maze.Blocked();
        const auto matrix = std::make_shared<Matrix>(Side, Side);
        for (int index = 0; index < Side * Side; ++index) {
            if (blocked[index]) {
                matrix->AddBlock({index % Side, index / Side}, Wall, 0);
            }
        }

        // Steps from (0, 0) to every cell.
        std::vector<int> steps(blocked.size(), -1);
        std::queue<int> open;
        open.push(0);
        steps[0] = 0;
        for (; !open.empty(); open.pop()) {
            const int at = open.front();
            for (const int next : {at - 1, at + 1, at - Side, at + Side}) {
                // A neighbour must share the row or the column. From index 64, which is (0, 1), a
                // step of -1 gives 63, which is (63, 0) and shares neither. From index 0 it gives
                // -1, whose row also divides to 0, so the check against zero below is needed too.
                const bool sameRow = next / Side == at / Side;
                if (next >= 0 && next < Side * Side && (sameRow || next % Side == at % Side) && !blocked[next] &&
                    steps[next] < 0) {
                    steps[next] = steps[at] + 1;
                    open.push(next);
                }
            }
        }

        const auto aStar = GenericPathFinder::CreateAStar(matrix, 0);
        // 37 and 64 share no factor, so the sampled cells move through all columns instead of
        // staying in a few.
        for (int index = 0; index < Side * Side; index += 37) {
            const Vector2Int cell(index % Side, index / Side);
            const PathTrace trace = FindSingle(*aStar, Vector2Int(0, 0), cell);
            ASSERT_EQ(trace.has_value(), steps[index] >= 0) << "seed " << seed << ", cell " << index;
            if (trace) {
                EXPECT_EQ(aStar->GetCost(cell), static_cast<float>(steps[index]));
                // The trace holds both ends, hence one point more than steps.
                ASSERT_EQ(std::ssize(*trace), steps[index] + 1);
                for (std::size_t point = 1; point < trace->size(); ++point) {
                    const Vector2 at = (*trace)[point];
                    EXPECT_EQ(glm::distance((*trace)[point - 1], at), 1);
                    EXPECT_FALSE(blocked[static_cast<int>(at.x) + static_cast<int>(at.y) * Side]);
                }
            }
        }
    }
}

using PathFinderTest = EngineTest;

TEST_F(PathFinderTest, TheSourceCellCostsNothingAndNoDestinationsMeanNoSearch) {
    for (const auto& finder : TracingFinders(DrawMatrix({"...."}))) {
        EXPECT_THAT(FindSingle(*finder, Vector2Int(1, 0), Vector2Int(1, 0)), Optional(Points{{1, 0}}));
        EXPECT_EQ(finder->GetCost({1, 0}), 0);

        // With no destinations the tracing finders do not search, so even an open cell in the same
        // row has no trace and no cost.
        finder->Process({0, 0}, {});
        EXPECT_EQ(finder->Trace({3, 0}), std::nullopt);
        EXPECT_THROW(finder->GetCost({3, 0}), std::out_of_range);
    }
}

TEST_F(PathFinderTest, BreadthFirstTiesGoUpLeftRightDown) {
    BfsPathFinder finder(DrawMatrix({"...", "...", "..."}), 0);
    // Each corner can be reached in two ways of equal length. (0, 2) is reached over the cell
    // above, as up comes before left, and (0, 0) over the left one, as left comes before down.
    EXPECT_THAT(Find(finder, {1, 1}, Cells{{0, 2}, {2, 2}, {0, 0}, {2, 0}}),
                ElementsAre(Points{{1, 1}, {1, 2}, {0, 2}}, Points{{1, 1}, {1, 2}, {2, 2}},
                            Points{{1, 1}, {0, 1}, {0, 0}}, Points{{1, 1}, {2, 1}, {2, 0}}));
}

TEST_F(PathFinderTest, PointsBetweenCellsAreServedTogetherAndRoundToEven) {
    const auto matrix = DrawMatrix({".....#."});
    for (const auto& finder : TracingFinders(matrix)) {
        const auto paths = Find(*finder, {0.5f, 0}, Points{{2.5f, 0}, {3.5f, 0}, {6, 0}});
        // A half rounds to the even cell. 2.5 is searched as cell 2, and the path goes on from
        // there. 3.5 is searched as cell 4, and the path is cut back before reaching it. The
        // lengths are 2 and 3, and the blocked destination keeps its place in the list as an empty
        // entry.
        EXPECT_THAT(paths, ElementsAre(Optional(FieldsAre(testing::Contains(Vector2(2, 0)), 2)),
                                       Optional(FieldsAre(testing::Not(testing::Contains(Vector2(4, 0))), 3)),
                                       testing::IsFalse()));
        // Measured from the real start, not from its cell: 4 - 0.5 = 3.5.
        EXPECT_EQ(finder->GetCost({4, 0}), 3.5f);
    }
}

TEST_F(PathFinderTest, AnyAngleFindersGoStraightOverOpenGround) {
    for (const bool lazy : {false, true}) {
        const auto finder = ThetaStar(DrawMatrix({".....", ".....", ".....", "....."}), lazy, 0.3f);
        EXPECT_THAT(FindSingle(*finder, Vector2Int(0, 0), Vector2Int(4, 3)), Optional(Points{{0, 0}, {4, 3}}));
        // The straight line over 4 columns and 3 rows has length 5, where a way along the grid
        // would take 7.
        EXPECT_EQ(finder->GetCost({4, 3}), 5);
    }
}

TEST_F(PathFinderTest, LazyThetaStarGoesOnFromTheCornerThatItFellBackTo) {
    // (2, 1) is offered straight from the source, which it turns out not to see, so it falls back to (2, 0). The cells
    // beyond it are offered from there too, rather than from the source again.
    const auto finder = ThetaStar(DrawMatrix({".#...",  //
                                              ".#...",  //
                                              "....."}),
                                  true);
    EXPECT_THAT(FindSingle(*finder, Vector2Int(0, 0), Vector2Int(4, 2)), Optional(Points{{0, 0}, {2, 0}, {4, 2}}));
    // Two units to the corner at (2, 0), then the diagonal of a square with sides of 2.
    EXPECT_FLOAT_EQ(finder->GetCost({4, 2}), 2 + 2 * std::sqrt(2.0f));
    EXPECT_THAT(finder->Trace({2, 1}), Optional(Points{{0, 0}, {2, 0}, {2, 1}}));
}

TEST_F(PathFinderTest, LinksAreTakenOneWayOnlyEvenFromTheSourceCell) {
    const auto matrix = DrawMatrix({"#.#.#.."});
    matrix->Link({1, 0}, {3, 0});
    matrix->Link({3, 0}, {5, 0});
    // Read backwards, this link would allow 1 to 5 directly and a cost of 2.
    matrix->Link({5, 0}, {1, 0});
    for (const auto& finder : TracingFinders(matrix)) {
        EXPECT_THAT(FindSingle(*finder, Vector2Int(1, 0), Vector2Int(6, 0)),
                    Optional(Points{{1, 0}, {3, 0}, {5, 0}, {6, 0}}));
        // A link costs one step however far it leads, so two links and one plain step make 3.
        EXPECT_EQ(finder->GetCost({6, 0}), 3);
    }
}

TEST_F(PathFinderTest, ABestFirstFinderSeesEveryChangeToItsMatrixBetweenSearches) {
    const auto matrix = DrawMatrix({"....",  //
                                    "...."});
    const auto aStar = GenericPathFinder::CreateAStar(matrix, 0);
    // Reuses one finder for every search, so whatever it keeps between them has to follow the
    // matrix.
    const auto cost = [&] {
        const PathTrace trace = FindSingle(*aStar, Vector2Int(0, 0), Vector2Int(3, 0));
        return trace ? aStar->GetCost({3, 0}) : NoWay;
    };
    EXPECT_EQ(cost(), 3);

    const int wall = matrix->AddBlock({1, 0}, Wall, 0);
    EXPECT_EQ(cost(), 5);
    matrix->AddBlock({1, 1}, 0, 2);
    // The detour has to pass (1, 1), so its five steps now cost 2 more.
    EXPECT_EQ(cost(), 7);
    matrix->RemoveBlock(wall);
    EXPECT_EQ(cost(), 3);
    // The destination now lies outside the matrix, and widening it again brings the old cost back.
    matrix->SetWidth(3);
    EXPECT_EQ(cost(), NoWay);
    matrix->SetWidth(4);
    EXPECT_EQ(cost(), 3);
}

TEST_F(PathFinderTest, AllPairsKeepsItsFirstTableAndHasNoTraces) {
    const auto matrix = DrawMatrix({"...#"});
    // The link leads out of the matrix, and building the table has to cope with that.
    matrix->Link({0, 0}, {9, 9});
    FloydWarshallPathFinder finder(matrix, 0);
    finder.Process({0, 0}, {});
    // Added after the first Process has built the table, so the wall has no effect on the cost
    // below.
    matrix->AddBlock({1, 0}, Wall, 0);
    finder.Process({0.25f, 0}, {});

    // The start is served from cell 0, and its distance to that cell is added: 0.25 + 2 = 2.25,
    // although the point itself is only 1.75 away.
    EXPECT_EQ(finder.GetCost({2, 0}), 2.25f);
    EXPECT_THROW(finder.GetCost({3, 0}), std::out_of_range);
    EXPECT_THAT([&] { finder.Trace({2, 0}); }, ThrowsWith("not implemented"));
}

TEST_F(PathFinderTest, ASplitTraceEndsAtItsDestinationUnlessItRunsOutOfPoints) {
    const auto trace = [](float maxDistance, int maxPoints) {
        const auto finder = Split(ThetaStar(DrawMatrix({"...."}), false), maxDistance, maxPoints);
        finder->Process({0.5f, 0}, Cells{{3, 0}});
        return finder->Trace({3, 0}).value();
    };
    // The way is 2.5 long and is cut after every full unit, so the last piece is only 0.5.
    EXPECT_EQ(trace(1, 9), (Points{{0.5f, 0}, {1.5f, 0}, {2.5f, 0}, {3, 0}}));
    // The limit on points wins over the destination, which is then missing from the trace.
    EXPECT_EQ(trace(1, 3), (Points{{0.5f, 0}, {1.5f, 0}, {2.5f, 0}}));
    // A distance of 0 is reported, and the trace still comes back with the full number of points.
    EXPECT_EQ(trace(0, 5).size(), 5u);
    EXPECT_THAT(TakeExceptions(), ElementsAre("Invalid max distance: 0"));
}

}  // namespace
