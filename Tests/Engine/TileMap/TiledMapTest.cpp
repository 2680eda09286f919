#include "Engine/TileMap/TiledMap.h"
#include "Tests/Support/EngineTest.h"

using namespace Engine;

namespace {

using TiledMapTest = EngineTest;

Tile TileAt(const PaintedMap& map, int x, int y) {
    return Tile::Decode(map.GetTileData(x, y));
}

TEST_F(TiledMapTest, LayersBecomeOneMapForEachTilesetWithRowsCountedUpward) {
    WriteResource("Maps/Sets/props.tsj", R"({"name": "props",
        "tiles": [{"id": 2, "properties": [{"name": "brush", "type": "int", "value": 7}]}]})");
    WriteResource("Maps/Yard.tmj", R"({"orientation": "orthogonal", "infinite": false,
        "tilesets": [{"firstgid": 1, "name": "ground"}, {"firstgid": 11, "source": "Sets/props.tsj"}],
        "layers": [{"type": "tilelayer", "name": "Floor", "width": 2, "height": 2, "data": [13, 0, 0, 10]},
                   {"type": "objectgroup", "name": "Notes"},
                   {"type": "group", "layers": [
                       {"type": "tilelayer", "name": "Blank", "width": 1, "height": 1, "data": [0]}]}]})");
    const auto& maps = Resources::Load<TiledMap>("Maps/Yard.tmj")->Maps();

    ASSERT_EQ(maps.size(), 3u);
    EXPECT_EQ(maps[0].Tileset(), "ground");
    EXPECT_EQ(TileAt(maps[0], 1, 0), Tile{.tileId = 9});
    EXPECT_EQ(maps[0].GetTileData(0, 1), Tile::None);
    EXPECT_EQ(maps[1].Tileset(), "props");
    EXPECT_EQ(TileAt(maps[1], 0, 1), (Tile{.tileId = 2, .brushId = 7}));
    EXPECT_EQ(maps[2].Name(), "Blank");
}

TEST_F(TiledMapTest, FlagsBecomeFlipsAndAQuarterTurn) {
    // Flipped horizontally, flipped vertically, turned clockwise, turned counter-clockwise.
    WriteResource("Turns.tmj", R"({"orientation": "orthogonal", "tilesets": [{"firstgid": 1, "name": "a"}],
        "layers": [{"type": "tilelayer", "name": "A", "width": 4, "height": 1,
                    "data": [2147483649, 1073741825, 2684354561, 1610612737]}]})");
    const PaintedMap& map = Resources::Load<TiledMap>("Turns.tmj")->Maps().at(0);

    EXPECT_EQ(TileAt(map, 0, 0), Tile{.isFlippedX = true});
    EXPECT_EQ(TileAt(map, 1, 0), Tile{.isFlippedY = true});
    EXPECT_EQ(TileAt(map, 2, 0), Tile{.isRotated = true});
    EXPECT_EQ(TileAt(map, 3, 0), (Tile{.isFlippedX = true, .isFlippedY = true, .isRotated = true}));
}

TEST_F(TiledMapTest, OtherKindsOfMapAreRefusedWithTheReason) {
    const auto layer = [](const std::string& members) {
        return R"({"orientation": "orthogonal", "tilesets": [{"firstgid": 5, "name": "a"}],
                   "layers": [{"type": "tilelayer", "name": "A", "width": 1, "height": 1, )" +
               members + "}]}";
    };
    const std::pair<std::string, std::string> cases[] = {
        {R"({"orientation": "isometric"})", "only orthogonal maps"},
        {R"({"orientation": "orthogonal", "infinite": true})", "fixed size"},
        {R"({"orientation": "orthogonal", "tilesets": [{"firstgid": 1, "source": "a.tsx"}]})", "only JSON tilesets"},
        {layer(R"("encoding": "base64", "data": "AQAAAA==")"), "only the CSV"},
        {layer(R"("data": [5, 5])"), "expected 1 x 1 cells"},
        {layer(R"("data": [4])"), "in no tileset"},
        {layer(R"("data": [70000])"), "outside 0..65535"},
    };
    for (const auto& [json, reason] : cases) {
        WriteResource("Bad.tmj", json);
        const auto load = [] { Resources::Load<TiledMap>("Bad.tmj"); };
        EXPECT_THAT(load, testing::AllOf(ThrowsWith("Bad.tmj"), ThrowsWith(reason)));
    }
}

TEST(PaintedMapTest, BoundsGrowWithPaintingAndShrinkOnlyWhenAsked) {
    PaintedMap map("A", "a");
    map.SetTileData(5, -2, 0);
    map.SetTileData(7, 3, 0);
    map.SetTileData(6, 0, 0);
    map.SetTileData(7, 3, Tile::None);
    EXPECT_EQ(map.Min(), Vector2Int(5, -2));
    EXPECT_EQ(map.Max(), Vector2Int(7, 3));

    map.SetAutoShrink(true);
    map.SetTileData(5, -2, Tile::None);
    EXPECT_EQ(map.Min(), Vector2Int(6, 0));
    EXPECT_EQ(map.Max(), Vector2Int(6, 0));
}

}  // namespace
