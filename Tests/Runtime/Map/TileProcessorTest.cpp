/*
 * Checks how the tiles of a grid are claimed by filters and passed to handlers. Row builds a
 * one-row grid in memory, a processor runs over its cells, and Recorder notes each tile it is
 * handed and where. Tiles that a processor has dealt with leave the grid, so the validators have
 * to run in order: one before, to see duplicates, and one after, to see what is left. The last
 * tests cover weighted random choice and placing a tile in a scene and on another map.
 */
#include "Runtime/Map/Filter/MultiTileFilter.h"
#include "Runtime/Map/Filter/TileFilter.h"
#include "Runtime/Map/Handler/SingleTileHandler.h"
#include "Runtime/Map/Handler/TileHandlers.h"
#include "Runtime/Map/Internal/TileData.h"
#include "Runtime/Map/Processor/TileProcessors.h"
#include "Runtime/Map/TileManager/MutableTileManager.h"
#include "Tests/Support/Runtime/RuntimeTest.h"

using namespace Engine;
using namespace Zorvane;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// One row of cells, two units apart.
struct Row : MutableTileManager {
    explicit Row(const std::vector<std::vector<Tile>>& cells) {
        // There is one row, so x alone picks the cell, and an empty inner vector gives an empty
        // cell.
        Fill({cells.size(), 1}, 2, [&](int x, int) {
            TileList tiles;
            for (const Tile& tile : cells[x]) {
                tiles.push_back(std::make_shared<Internal::TileData>(tile));
            }
            return tiles;
        });
    }
};

// Notes the position from the GridInfo, which includes the processor's offset, and hands the tiles
// back unchanged.
struct Recorder : ITileHandler {
    TileList Handle(const IServiceLocator&, const GridInfo& info, const TileList& tiles) override {
        for (const auto& tile : tiles) {
            seen.push_back(fmt::format("{} at {},{}", tile->TileId(), info.x, info.y));
        }
        return tiles;
    }

    std::vector<std::string> seen;
};

class TileProcessorTest : public RuntimeTest {
protected:
    using Routes = std::vector<SingleTileHandler::Route>;

    void Run(const ITileProcessor& processor, ITileManager& grid) {
        TileProcessorExtensions::Process(processor, services, grid);
    }

    ServiceLocator services;
    std::shared_ptr<Recorder> first = std::make_shared<Recorder>();
    std::shared_ptr<Recorder> second = std::make_shared<Recorder>();
};

TEST_F(TileProcessorTest, FiltersClaimByTileByBrushAndInCombination) {
    // A filter key is the tile id plus 65536 times the brush id, here tile 5 of brush 7. The plain
    // key 7 is tile 7 without that brush, so the brush filter passes it over.
    constexpr int Brushed = 5 + 7 * 65536;
    EXPECT_THAT(TileFilterBuilder().AddBrushes(7).Build()->Filter(std::vector{7, Brushed}), ElementsAre(Brushed));

    // Each part of the combination needs a tile of its own. One 5 cannot serve both, so nothing is
    // claimed; with more on offer, the first two that fit are taken and the last 5 stays.
    const MultiTileFilter pair({TileFilter::Create(5), TileFilter::Create(5)});
    EXPECT_THAT(pair.Filter(std::vector{5, 6}), IsEmpty());
    EXPECT_THAT(pair.Filter(std::vector{5, 6, Brushed, 5}), ElementsAre(5, Brushed));
}

TEST_F(TileProcessorTest, TilesGoToTheFirstFilterThatClaimsThemAndTheRestAreReported) {
    Row grid({{{1}, {2}}, {}, {{3}, {3}, {4}}});
    // Both routes accept tile 2, and the earlier one gets it. Nothing accepts tile 4.
    const Routes routes{{TileFilter::Create(1, 2), first}, {TileFilter::Create(2, 3), second}};
    Run(TilePreValidator(), grid);
    // The offset is added to the cell for the handlers: cell 2 becomes x = 2 + 2 = 4 and y = 0 - 1
    // = -1. The validators get no offset and log the grid's own [2, 0].
    Run(SingleTileProcessor(std::make_shared<SingleTileHandler>(routes), {2, -1}), grid);
    Run(TilePostValidator(), grid);

    EXPECT_THAT(first->seen, ElementsAre("1 at 2,-1", "2 at 2,-1"));
    EXPECT_THAT(second->seen, ElementsAre("3 at 4,-1", "3 at 4,-1"));
    EXPECT_THAT(Logged(LogLevel::Error), ElementsAre("Duplicate tile: 3 [2, 0]", "Tile not handled: id=4 [x=2, y=0]"));
}

TEST_F(TileProcessorTest, APlanIsSharedOnlyByCellsWithTheSameTiles) {
    struct CountingFilter : ITileFilter {
        std::vector<int> Filter(std::span<const int> keys) const override {
            ++runs;
            return {keys.begin(), keys.end()};
        }
        // Mutable because Filter is const.
        mutable int runs = 0;
    };
    const auto filter = std::make_shared<CountingFilter>();
    // The first and last cells hold the same ids in the same order and share a plan. The middle
    // one also has two tiles, but different ones, so the filter runs twice for three cells.
    Row grid({{{1}, {0}}, {{0}, {52015, 4}}, {{1}, {0}}});
    Run(SingleTileProcessor(std::make_shared<SingleTileHandler>(Routes{{filter, first}})), grid);

    EXPECT_EQ(filter->runs, 2);
    EXPECT_EQ(first->seen.size(), 6u);
}

TEST_F(TileProcessorTest, ARandomHandlerChoosesByWeight) {
    const auto random = std::make_shared<RandomHandler>();
    // 400 cells with one default tile each. The failed run must leave them in place, as the second
    // run is expected to hand out all 400.
    Row grid(std::vector(400, std::vector{Tile{}}));
    EXPECT_THAT([&] { Run(SingleTileProcessor(random), grid); }, ThrowsWith("Could not find suitable handler"));

    random->AddHandler(1, first).AddHandler(3, second);
    Run(SingleTileProcessor(random), grid);
    // Weight 3 of 4 means 300 of the 400 tiles. The standard deviation is about 8.7, so 30 leaves
    // some three and a half of them.
    EXPECT_NEAR(second->seen.size(), 300, 30);
    EXPECT_EQ(first->seen.size() + second->seen.size(), 400u);

    // The draw takes in the total itself.
    struct HighestDraw : IRandomManager {
        int RandomInt(int, int to) override { return to - 1; }
        // With weights 1, 2 and 0 the draw is 3, which is not below any running total. The choice
        // must still fall on the last handler that has a weight, not on the one with weight 0.
        float RandomFloat(float, float to) override { return to; }
    };
    const auto third = std::make_shared<Recorder>();
    RandomHandler highest(std::make_shared<HighestDraw>());
    highest.AddHandler(1, first).AddHandler(2, third).AddHandler(0, second);
    highest.Handle(services, {}, {std::make_shared<Internal::TileData>(Tile{})});
    EXPECT_EQ(third->seen.size(), 1u);
}

TEST_F(TileProcessorTest, TheFirstTileOfACellIsPlacedAndCopied) {
    const Tile turned{.tileId = 8, .brushId = 2, .isRotated = true};
    Row grid({{}, {turned, {9}}});
    SceneObject& marker = Spawn(R"({"position": [0, 0, 7]})");
    const auto copy = std::make_shared<PaintedMap>("Copy", "props");
    const std::vector<std::shared_ptr<ITileHandler>> handlers{std::make_shared<TransformHandler>(marker),
                                                              std::make_shared<TilemapHandler>(copy, 10, 20)};
    // The area starts from the far corner (2, 1) and has negative sizes, so it reaches back over
    // cell (1, 0).
    SingleTileProcessor(std::make_shared<MultiTileHandler>(handlers)).Process(services, grid, {2, 1, -1, -1});

    // Cell 1 at two units a cell gives x = 2, and the marker keeps its own z of 7.
    EXPECT_EQ(marker.LocalPosition(), Vector3(2, 0, 7));
    EXPECT_THAT(marker.LocalEulerAngles(), IsNear(Vector3(0, 0, 270)));
    // Cell (1, 0) plus the handler's 10, 20. Id, brush and rotation all have to survive the
    // copying.
    EXPECT_EQ(Tile::Decode(copy->GetTileData(11, 20)), turned);
    // Tile 9 was not placed, yet it leaves the cell together with the first tile.
    EXPECT_THAT(grid.GetTileData(1, 0), IsEmpty());
}

}  // namespace
