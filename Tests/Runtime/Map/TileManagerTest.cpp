/*
 * Checks how painted tilemaps become a grid of tile lists, and how that grid is stored and read
 * back. Paint writes a small map resource and spawns a tilemap on it, a TileManager is built from
 * that, and a SerializableTileManager takes a snapshot whose JSON is compared. ReadOutside goes
 * the other way and builds a stored grid from JSON written in the test. IdsAt reduces a cell to
 * its tile ids, so that the tests can compare contents and order.
 */
#include "Runtime/Map/Internal/TileData.h"
#include "Runtime/Map/TileManager/SerializableTileManager.h"
#include "Runtime/Map/TileManager/TileManager.h"
#include "Runtime/Map/Tilemap.h"
#include "Tests/Support/Runtime/RuntimeTest.h"

using namespace Engine;
using namespace Zorvane;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Keeps the order of the cell's list, so ElementsAre also checks which layer comes first.
std::vector<int> IdsAt(const ITileManager& grid, int x, int y) {
    std::vector<int> ids;
    for (const auto& tile : grid.GetTileData(x, y)) {
        ids.push_back(tile->TileId());
    }
    return ids;
}

// The type entry already ends in a comma, so `members` must hold at least one member for the text
// to be valid JSON.
std::shared_ptr<ITileManager> ReadOutside(const std::string& members) {
    return FromJsonText<std::shared_ptr<ITileManager>>(
        R"({"$type": "Zorvane.SerializableTileManager, Zorvane.Extension.Runtime", )" + members + "}",
        JsonSource::Kind::Outside);
}

class TileManagerTest : public RuntimeTest {
protected:
    /// Two layers whose tiles together cover 2 x 2 cells of a 4 x 3 map.
    Tilemap& Paint(const std::string& propsOffset) {
        // A number in the data less the firstgid of its tileset is the tile's own id, and 0 leaves
        // the cell empty: 3 is ground tile 2, 12 is props tile 1 and 16 is props tile 5.
        WriteResource("Yard.tmj", R"({"orientation": "orthogonal",
            "tilesets": [{"firstgid": 1, "name": "ground"}, {"firstgid": 11, "name": "props"}],
            "layers": [
                {"type": "tilelayer", "name": "Floor", "width": 4, "height": 3, "data": [0,0,0,0, 0,2,3,0, 0,0,0,0]},
                {"type": "tilelayer", "name": "Props", "width": 4, "height": 3, "data": [0,0,12,0, 0,16,0,0, 0,0,0,0]}
            ]})");
        return Spawn(R"({"TileMapGroup": {"map": "Yard.tmj"},
                         "Tilemap": {"_tilesetOffset": {"_data": [{"tileset": "ground"}, )" +
                     propsOffset + "]}}}")
            .RequireComponent<Tilemap>();
    }
};

TEST_F(TileManagerTest, TheGridIsTheTrimmedUnionOfTheMapsInTheirOrder) {
    const TileManager grid(Paint(R"({"tileset": "props", "offset": 1000})"));

    EXPECT_EQ(Vector2Int(grid.Width(), grid.Height()), Vector2Int(2, 2));
    // Row 0 of the file is the top one, while y counts upwards. Cell (0, 0) is therefore column 1
    // of the middle row: ground 1, then props 5 + 1000.
    EXPECT_THAT(IdsAt(grid, 0, 0), ElementsAre(1, 1005));
    EXPECT_THAT(IdsAt(grid, 0, 1), IsEmpty());
    EXPECT_THAT(IdsAt(grid, 1, 1), ElementsAre(1001));
    EXPECT_THROW(grid.GetTileData(2, 0), std::out_of_range);
    // The map also uses "props", which has no entry here; the error has to name that tileset.
    EXPECT_THAT([&] { TileManager{Paint(R"({"tileset": "other"})")}; }, ThrowsWith("\"props\""));
}

TEST_F(TileManagerTest, VerifyingReportsATilePaintedTwiceOnACell) {
    // Props tile 5 becomes 5 - 4 = 1, the id that the floor already has on that cell.
    Paint(R"({"tileset": "props", "offset": -4})").Verify();
    EXPECT_THAT(Logged(LogLevel::Error), ElementsAre("Duplicate tile: 1 [0, 0]"));
}

TEST_F(TileManagerTest, ASnapshotIsStoredRowByRowAndOnlyItsCopyCanBeCleared) {
    SerializableTileManager snapshot(TileManager(Paint(R"({"tileset": "props", "offset": 1000})")));
    // Each start index is where a cell's tiles begin, with x running fastest. Cell (0, 1) is
    // empty, so it shares start 3 with cell (1, 1).
    EXPECT_EQ(ToJsonText(snapshot),
              R"({"_width":2,"_height":2,"_gridSize":1.0,"_startIndexes":[0,2,3,3],"_tiles":[1,1005,2,1001]})");

    MutableTileManager copy(snapshot);
    const auto tile = copy.GetTileData(0, 0).front();
    EXPECT_THAT([&] { snapshot.ClearTileData(0, 0, *tile); }, ThrowsWith("Don't change the data this object"));
    copy.ClearTileData(0, 0, *tile);
    EXPECT_THAT(IdsAt(copy, 0, 0), ElementsAre(1005));
    EXPECT_THAT(IdsAt(copy, 1, 1), ElementsAre(1001));
}

TEST_F(TileManagerTest, ASnapshotRefusesIdsThatDoNotFit) {
    // With 65535 the props ids become 65536 and 65540, past 16 bits; with -9 they become -8 and
    // -4. The grid itself still takes them, and only the snapshot throws.
    for (const std::string offset : {"65535", "-9"}) {
        const TileManager grid(Paint(R"({"tileset": "props", "offset": )" + offset + "}"));
        // Braces are needed: with parentheses the statement would declare a new variable called
        // grid.
        EXPECT_THROW(SerializableTileManager{grid}, std::out_of_range);
    }
}

TEST_F(TileManagerTest, AStoredWordCarriesIdsAndFlags) {
    // As an unsigned word this is 0xA0030007: the low 16 bits hold tile 7, the bits from 16 up
    // hold brush 3, and bits 31 and 29 are the two flags.
    const auto grid = ReadOutside(R"("_width": 1, "_height": 1, "_startIndexes": [0], "_tiles": [-1610416121])");
    const auto tile = grid->GetTileData(0, 0).at(0);

    EXPECT_EQ(Internal::TileData::ToTile(*tile),
              (Tile{.tileId = 7, .brushId = 3, .isFlippedX = true, .isRotated = true}));
    EXPECT_EQ(TileDataExtensions::ComputeAngle(*tile), 90);
}

TEST_F(TileManagerTest, AStoredGridThatDoesNotAddUpIsRefusedOnLoad) {
    // Several of these pass a simple count check: -1 x -1 is 1, matching one start, and 65536 x
    // 65536 wraps to 0 in 32 bits. In the last, only the middle start lies past the tiles.
    for (const char* members : {
             R"("_width": -1, "_height": -1, "_startIndexes": [0])",
             R"("_width": 0, "_height": 2000000000)",
             R"("_width": 65536, "_height": 65536)",
             R"("_width": 2, "_height": 1, "_startIndexes": [0])",
             R"("_width": 2, "_height": 1, "_startIndexes": [-1, 0])",
             R"("_width": 2, "_height": 1, "_startIndexes": [0, 2], "_tiles": [1])",
             R"("_width": 3, "_height": 1, "_startIndexes": [0, 9, 1], "_tiles": [1])",
         }) {
        EXPECT_THROW(ReadOutside(members), ContentError) << members;
    }
}

}  // namespace
