/*
 * Checks how a grid finds the cell for a world point, and when a generated block of objects is
 * cleared and made again, using small levels written as JSON in the tests.
 */
#include "Assets/Scripts/Level/Grid/GirdSceneObject.h"
#include "Assets/Scripts/Level/Grid/GridController.h"
#include "Tests/Support/Game/GameTest.h"

using namespace Engine;

namespace {

using GridTest = GameTest;

TEST_F(GridTest, CellsAreCountedFromTheFirstCentre) {
    OpenLevel(R"({"children": {"Rug": {"position": [1.5, 1], "BoxCollider": {"size": [4, 3]},
                                       "GridController": {"_gridIndex": [4, 3], "_cellRadius": 0.5}}}})");
    const Vector2Int none{-1};
    // The rug covers x from -0.5 to 3.5 and y from -0.5 to 2.5, with the first centre at the
    // origin. An offset of 0.6 still gives cell 0, and 1.2 gives cell 1. Points slightly outside,
    // such as (4, 3), go to the edge cell, while -1.1 and 3.1 find none.
    const std::pair<Vector2, Vector2Int> cases[] = {{{0.6f, 0.4f}, {0, 0}}, {{1.2f, 2.2f}, {1, 2}},
                                                    {{-0.9f, 0}, {0, 0}},   {{4, 3}, {3, 2}},
                                                    {{-1.1f, 0}, none},     {{0, 3.1f}, none}};
    for (const auto& [point, index] : cases) {
        const auto* cell = Get<GridController>("Rug").GetCellByWorldPos(point);
        EXPECT_EQ(cell ? cell->GridIndex : none, index) << testing::PrintToString(point);
    }
}

TEST_F(GridTest, ABlockIsClearedOnceDeadAndComesBackForEachGroup) {
    WriteResource("Egg.json", R"({"BaseEntity": {}})");
    OpenLevel(R"({"children": {
        "Tray": {"GirdSceneObject": {
            "rowList": [3, 2], "objectSize": [1, 1], "template": "Egg.json", "_autoComponents": ["Cheer"],
            "_clearGenerateAfterEntityKilled": ["Broom"], "_generateAgainAfterEntityKill": [{"baseEntities": ["Hen"]}],
            "_killWhenCompleted": ["Done"]}},
        "Cheer": {"AutoPlaySound": {"_delay": 0.1}},
        "Broom": {"BaseEntity": {}}, "Hen": {"BaseEntity": {}}, "Done": {"BaseEntity": {}}}})");
    const auto& eggs = Get<GamePlay::Activity::GirdSceneObject>("Tray").GeneratedObjects();
    ASSERT_EQ(eggs.size(), 5);
    // Rows are centred one by one: three eggs at x = -1, 0, 1 with y = -0.5, then two at x = -0.5,
    // 0.5 with y = 0.5.
    EXPECT_THAT(eggs.front()->LocalPosition(), IsNear(Vector3(-1, -0.5f, 0)));
    EXPECT_THAT(eggs.back()->LocalPosition(), IsNear(Vector3(0.5f, 0.5f, 0)));

    // Broom's death alone clears nothing while the eggs live; both conditions must hold.
    Get<BaseEntity>("Broom").Kill();
    Advance(1);
    EXPECT_EQ(eggs.size(), 5);
    EXPECT_FALSE(Get<AutoComponent>("Cheer").Completed());
    for (const auto& egg : eggs) {
        egg->RequireComponent<BaseEntity>().Kill();
    }
    Advance(1);
    EXPECT_TRUE(eggs.empty());
    EXPECT_TRUE(Get<AutoComponent>("Cheer").Completed());

    // Hen is the only group, so its block is the last. Done dies one step after that block
    // appears, though the new eggs are alive.
    Get<BaseEntity>("Hen").Kill();
    Step();
    EXPECT_EQ(eggs.size(), 5);
    EXPECT_TRUE(Get<BaseEntity>("Done").IsReady());
    Step();
    EXPECT_FALSE(Get<BaseEntity>("Done").IsReady());
}

}  // namespace
