/*
 * Drives an agent with a MovementProcessor and asks the position finders for their next target one
 * by one. The processor takes a target from a finder, moves the agent towards it on each update,
 * and asks again once the target is reached or dropped. Small stubs stand in for finders,
 * listeners and targets, so that each expected point follows from the drawn map alone.
 */
#include "Runtime/Algorithm/Agent/Move/MoveAgents.h"
#include "Runtime/Algorithm/Movement/MovementProcessor.h"
#include "Runtime/Algorithm/Path/GenericPathFinder.h"
#include "Runtime/Algorithm/Position/ChasePositionFinder.h"
#include "Runtime/Algorithm/Position/DirectedPositionFinder.h"
#include "Runtime/Algorithm/Position/EscapePositionFinder.h"
#include "Runtime/Algorithm/Position/StraightPositionFinder.h"
#include "Runtime/Algorithm/Position/TargetPositionFinder.h"
#include "Runtime/Algorithm/Position/TurnPositionFinder.h"
#include "Runtime/Algorithm/Position/ZigzagPositionFinder.h"
#include "Runtime/Algorithm/Target/CallbackTarget.h"
#include "Runtime/Utility/MoveDirection.h"
#include "Tests/Runtime/Algorithm/DrawnMatrix.h"
#include "Tests/Support/EngineTest.h"

using namespace Engine;
using namespace Zorvane;
using testing::ElementsAre;
using testing::Optional;
using testing::Pair;

namespace {

using Point = std::optional<Vector2>;

constexpr Vector2 East(1, 0);
constexpr auto None = std::nullopt;

// Gives the same answer whatever the position and direction. A test may change the answer between
// updates.
struct FixedFinder : IPositionFinder {
    explicit FixedFinder(Point answer) : answer(answer) {}
    Point Find(Vector2, Point) override { return answer; }

    Point answer;
};

struct TurnCounter : IMoveAgentListener {
    void OnPositionChanged(IMoveAgent&) override {}
    void OnDirectionChanged(IMoveAgent&) override { ++turns; }

    int turns = 0;
};

// The target holds its own copy of the position, so it may outlive the caller's.
std::shared_ptr<ITarget> TargetAt(Vector2 position) {
    return std::make_shared<CallbackTarget>([position] { return position; });
}

class MovementTest : public EngineTest {
protected:
    SceneObject& object = SceneObject::Create("Mover");
    std::shared_ptr<TurnCounter> listener = std::make_shared<TurnCounter>();
    // Moves 2 units a second and takes its depth from the callback, so x = 0.5 gives z = -0.5.
    OrthoMoveAgent agent{object, 2, [](Vector2 point) { return -point.x; }, listener};
};

TEST_F(MovementTest, AnAgentWalksFromTargetToTargetUntilNoneIsLeft) {
    const auto straight = std::make_shared<StraightPositionFinder>(DrawMatrix({"...#"}), 0, 0);
    MovementProcessor processor(std::make_shared<FixedFinder>(East), PositionFinderExtensions::IfDirected(straight));
    std::vector<std::pair<Point, Point>> changes;
    processor.AddObserver({[&](Point previous, Point target) { changes.emplace_back(previous, target); }});

    processor.ProcessUpdate(agent, 0.25f);
    EXPECT_EQ(object.LocalPosition(), Vector3(0.5f, 0, -0.5f));
    // One second would cover 2 units, but the agent stops at its target, 0.5 away, and the rest of
    // the step is lost.
    processor.ProcessUpdate(agent, 1);
    EXPECT_EQ(agent.Position(), East);
    processor.ProcessUpdate(agent, 0.5f);

    EXPECT_THAT(changes, ElementsAre(Pair(None, East), Pair(East, Vector2(2, 0)), Pair(Vector2(2, 0), None)));
    EXPECT_EQ(agent.Direction(), None);
    // One turn is the start towards the east and the other is the loss of direction at the end.
    // Going on to (2, 0) keeps the direction and does not count.
    EXPECT_EQ(listener->turns, 2);
}

TEST_F(MovementTest, AnAgentThatIsPushedDropsItsTargetAndCarriesOn) {
    const auto trigger = std::make_shared<FixedFinder>(Vector2(9, 0));
    MovementProcessor processor(trigger, std::make_shared<FixedFinder>(Vector2(0, 9)));
    processor.ProcessUpdate(agent, 0.5f);

    // Silences the first finder, so that the next target can only come from the second one.
    trigger->answer = None;
    agent.SetPosition({0, 5});
    // This update replaces the old target without moving the agent. The next one covers 0.5 * 2 =
    // 1 unit, from y = 5 to y = 6.
    processor.ProcessUpdate(agent, 0.5f);
    EXPECT_EQ(processor.TargetPosition(), Vector2(0, 9));
    processor.ProcessUpdate(agent, 0.5f);
    EXPECT_EQ(agent.Position(), Vector2(0, 6));
}

TEST_F(MovementTest, AnglesAndVectorsBecomeDirections) {
    using namespace MoveDirectionExtensions;
    using enum MoveDirection;
    EXPECT_EQ(ToMoveDirection(-90.0f), Down);
    // Whole turns are taken off first: 540 - 360 = 180, which is left.
    EXPECT_EQ(ToMoveDirection(540.0f), Left);
    // An angle between the four directions is reported and falls back to Right, whereas a diagonal
    // vector gives no direction and no report.
    EXPECT_EQ(ToMoveDirection(45.0f), Right);
    EXPECT_THAT(TakeExceptions(), ElementsAre("Invalid angle: 45"));
    EXPECT_EQ(ToMoveDirection(Vector2Int(0, -3)), Down);
    EXPECT_EQ(ToMoveDirection(Vector2(0.5f, 0.5f)), None);
    // Counts quarter turns, counter-clockwise when the flag is true. The other way round from
    // right to up takes three.
    EXPECT_EQ(GetDelta(Right, Up, true), 1);
    EXPECT_EQ(GetDelta(Right, Up, false), 3);
    // NOLINTNEXTLINE(clang-analyzer-optin.core.EnumCastOutOfRange): a direction that is none of the four, on purpose
    EXPECT_THROW(GetOpposite(MoveDirection{4}), std::out_of_range);
}

TEST(PositionFinderTest, TurningPrefersItsSideThenTheOtherThenStraightThenBack) {
    const auto matrix = DrawMatrix({"...", "...", "..."});
    TurnPositionFinder finder(matrix, true, 0, 1);
    // Without a direction there is no side to turn to.
    EXPECT_EQ(finder.Find({1, 1}, None), None);
    for (const Vector2 expected : {Vector2(1, 2), Vector2(1, 0), Vector2(2, 1), Vector2(0, 1)}) {
        EXPECT_EQ(finder.Find({1, 1}, East), expected);
        // The block asks for no bits, but its cost of 2 is over the finder's limit of 1. Each
        // round so rules out the choice just made and brings up the next one.
        matrix->AddBlock(expected, 0, 2);
    }
    EXPECT_EQ(finder.Find({1, 1}, East), None);
}

TEST(PositionFinderTest, ALinedUpTargetIsFollowedOnlyInPlainSight) {
    const auto matrix = DrawMatrix({"....", "#...", "...."});
    const auto find = [&](Vector2 from, Vector2 target) {
        // The target may be at most 2.5 away and 0.3 off the line. The answer is the next cell on
        // the way, not the target itself.
        return TargetPositionFinder(matrix, TargetAt(target), 2.5f, 0.3f, 0, 0).Find(from, None);
    };
    EXPECT_EQ(find({0, 0}, {2, 0.2f}), East);
    EXPECT_EQ(find({1, 2}, {1, 0}), Vector2(1, 1));
    EXPECT_EQ(find({0, 0}, {0, 2}), None);
    EXPECT_EQ(find({0, 0}, {3, 0}), None);
    EXPECT_EQ(find({0, 0}, {2, 0.4f}), None);
}

TEST(PositionFinderTest, AChaserGoesRoundWallsWhileThePathIsShortEnough) {
    const auto aStar = GenericPathFinder::CreateAStar(DrawMatrix({"...", ".#."}), 0);
    const auto chase = [&](Vector2 target, float distance) {
        return ChasePositionFinder(TargetAt(target), distance, aStar).Find({0, 0}, None);
    };
    // The way round the wall at (1, 0) takes 4 steps, so a limit of 4 lets the chaser go and a
    // limit of 3 does not.
    EXPECT_EQ(chase({2, 0}, 4), Vector2(0, 1));
    EXPECT_EQ(chase({2, 0}, 3), None);
    // A target nearer than the next cell is itself the answer, so the chaser does not overshoot
    // it.
    EXPECT_EQ(chase({0, 0.75f}, 3), Vector2(0, 0.75f));
    EXPECT_EQ(chase({0, 0.25f}, 3), Vector2(0, 0.25f));
    EXPECT_EQ(ChasePositionFinder(TargetAt({2, 0}), 9, 1, 9, aStar).Find({0, 0}, None), None);
}

TEST_F(MovementTest, AnEscaperRunsFromANearTargetAndWandersFromAFarOne) {
    const auto matrix = DrawMatrix({"#########", ".........", "#########"});
    const auto columnsChosen = [&](Vector2 target) {
        EscapePositionFinder finder(matrix, TargetAt(target), 2, GenericPathFinder::CreateAStar(matrix, 0), 0);
        std::set<float> columns;
        for (int attempt = 0; attempt < 20; ++attempt) {
            // The choice can differ from call to call, so the finder is asked twenty times and the
            // set keeps the distinct columns in ascending order.
            columns.insert(finder.Find({2, 1}, None).value().x);
        }
        return columns;
    };
    EXPECT_THAT(columnsChosen({1, 1}), ElementsAre(3));
    // Four cells away still counts as near, and every answer leads away from the target. At five
    // cells, below, both sides turn up.
    EXPECT_THAT(columnsChosen({6, 1}), ElementsAre(1));
    EXPECT_THAT(columnsChosen({7, 1}), ElementsAre(1, 3));
}

TEST(PositionFinderTest, AZigzagBendsAwayFromItsLastLegAndStopsShortOfWalls) {
    const auto matrix = DrawMatrix({"#.", "..", ".."});
    ZigzagPositionFinder finder(std::make_shared<FixedFinder>(Vector2(9, 0)), matrix, 90, 3, 0, 0);
    // The way to (9, 0) points east, and a bend of 90 degrees with a leg of 3 leads from (1, 0) up
    // to (1, 3). Coming from an upward leg, the next one bends down instead.
    EXPECT_THAT(finder.Find({1, 0}, None), Optional(IsNear(Vector2(1, 3))));
    EXPECT_THAT(finder.Find({1, 0}, Vector2(0, 1)), Optional(IsNear(Vector2(1, -3))));
    // The full leg would end at (0, 3), but the wall at (0, 2) cuts it to the last cell before it.
    EXPECT_THAT(finder.Find({0, 0}, Vector2(0, -1)), Optional(IsNear(Vector2(0, 1))));
}

}  // namespace
