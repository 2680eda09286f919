/*
 * Checks how map files of the Tiled editor are read into PaintedMaps, one for each layer and
 * tileset. Most tests write a small map as JSON, load it through Resources, and compare the cells,
 * or expect an error that names the file, the place and the reason. The fixture tests read files
 * copied from a folder of exported maps instead. Rows run downward in the files and in the error
 * messages, but upward in a PaintedMap, so the same cell has a different y in each. A last test
 * covers the bounds of a PaintedMap alone.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <zstd.h>

#include <functional>

#include "Engine/TileMap/TiledMap.h"
#include "Tests/Support/EngineTest.h"

using namespace Engine;

namespace {

using TiledMapTest = EngineTest;

// Turns each three bytes into 24 bits and those into four characters of six bits. It takes a
// string_view, so bytes of 0 within the data are kept.
std::string Base64(std::string_view bytes) {
    static constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (std::size_t at = 0; at < bytes.size(); at += 3) {
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - at);
        std::uint32_t group = 0;
        for (std::size_t index = 0; index < 3; ++index) {
            // Bytes past the end count as 0. Without the cast, a char above 127 could be negative
            // and would set all the higher bits of the group.
            group = group << 8 | (index < count ? static_cast<unsigned char>(bytes[at + index]) : 0);
        }
        for (std::size_t index = 0; index < 4; ++index) {
            // One byte left over gives two characters and two bytes give three; the rest is filled
            // with '='. The single byte 5 makes the group 0x050000, whose first two characters are
            // numbers 1 and 16: "BQ==".
            text.push_back(index <= count ? Alphabet[group >> (18 - 6 * index) & 63] : '=');
        }
    }
    return text;
}

// Meant for painted cells. The tests compare the raw data with Tile::None where a cell should be
// empty.
Tile TileAt(const PaintedMap& map, int x, int y) {
    return Tile::Decode(map.GetTileData(x, y));
}

struct PaintedCell {
    std::string layer;
    std::string tileset;
    Vector2Int at;
    Tile tile;
};

// Cells are compared as sentences, so that a failure can be read at once, as in "Props of props at
// (1, 2): tile 2, brush 7". A flip or turn is mentioned only where it is set.
std::string Describe(const PaintedCell& cell) {
    const Tile& tile = cell.tile;
    return fmt::format("{} of {} at ({}, {}): tile {}, brush {}{}{}{}", cell.layer, cell.tileset, cell.at.x, cell.at.y,
                       tile.tileId, tile.brushId, tile.isFlippedX ? ", flipped in x" : "",
                       tile.isFlippedY ? ", flipped in y" : "", tile.isRotated ? ", turned" : "");
}

/// Every painted cell of the maps within `size` cells from (0, 0), map by map and row by row.
std::vector<std::string> Painting(const std::vector<PaintedMap>& maps, Vector2Int size) {
    std::vector<std::string> cells;
    for (const PaintedMap& map : maps) {
        // From the top row down, because y counts upward here. The cells then come in the order in
        // which the file lists them.
        for (int y = size.y - 1; y >= 0; --y) {
            for (int x = 0; x < size.x; ++x) {
                // An unpainted cell is Tile::None and not 0, since 0 is the data of the first tile
                // without any flags.
                if (map.GetTileData(x, y) != Tile::None) {
                    cells.push_back(Describe({map.Name(), map.Tileset(), {x, y}, TileAt(map, x, y)}));
                }
            }
        }
    }
    return cells;
}

class TiledFixtureTest : public EngineTest {
protected:
    // Copies the exported maps and their tilesets into one resource folder, so that the references
    // between them hold, and a test can write further maps beside them.
    void SetUp() override {
        EngineTest::SetUp();
        for (const auto& entry : std::filesystem::directory_iterator(TILED_MAPS)) {
            WriteResource("Maps" / entry.path().filename(), ReadFile(entry.path()));
        }
    }
};

TEST_F(TiledFixtureTest, EveryFormThatTheEditorExportsReadsAsTheSameTiles) {
    // What yard-csv.tmx holds, with its rows turned upward. The other forms are made from it.
    std::vector<std::string> expected;
    // Listed in the order of Painting: layer by layer, and y from 2 down to 0. The comparison is
    // exact, so a cell that is not listed, such as most of "Props", must be empty.
    for (const PaintedCell& cell : std::initializer_list<PaintedCell>{
             {"Floor", "ground", {0, 2}, {.tileId = 0}},
             {"Floor", "ground", {1, 2}, {.tileId = 1}},
             {"Floor", "ground", {2, 2}, {.tileId = 2}},
             {"Floor", "ground", {3, 2}, {.tileId = 3}},
             {"Floor", "ground", {0, 1}, {.tileId = 4}},
             {"Floor", "ground", {1, 1}, {.tileId = 5, .isFlippedX = true}},
             {"Floor", "ground", {2, 1}, {.tileId = 6, .isFlippedY = true}},
             {"Floor", "ground", {3, 1}, {.tileId = 7}},
             {"Floor", "ground", {0, 0}, {.tileId = 0, .isFlippedY = true, .isRotated = true}},
             {"Floor", "ground", {1, 0}, {.tileId = 1, .isRotated = true}},
             {"Floor", "ground", {2, 0}, {.tileId = 2, .isFlippedX = true, .isFlippedY = true, .isRotated = true}},
             {"Floor", "ground", {3, 0}, {.tileId = 3, .isFlippedX = true, .isFlippedY = true}},
             {"Props", "props", {1, 2}, {.tileId = 2, .brushId = 7}},
             {"Props", "props", {3, 1}, {.tileId = 0, .isFlippedX = true}},
             {"Props", "props", {0, 0}, {.tileId = 3}},
         }) {
        expected.push_back(Describe(cell));
    }

    const std::pair<const char*, const char*> forms[] = {
        {"yard-csv.tmj", "CSV, tilesets in XML files"},
        {"yard-base64.tmj", "base64, tilesets in JSON files"},
        {"yard-zlib.tmj", "base64 with zlib, tilesets embedded"},
        {"yard-gzip.tmj", "base64 with gzip, tilesets in XML files"},
        {"yard-zstd.tmj", "base64 with zstd, tilesets in JSON files"},
    };
    for (const auto& [file, form] : forms) {
        SCOPED_TRACE(form);
        // Each form must give the same list, whatever the encoding of its cells and wherever its
        // tilesets are kept.
        const auto& maps = Resources::Load<TiledMap>(fmt::format("Maps/{}", file))->Maps();
        EXPECT_THAT(Painting(maps, {4, 3}), testing::ElementsAreArray(expected));
    }
}

TEST_F(TiledMapTest, TheLogNamesTheLayersThatHoldNoTilesOnce) {
    WriteResource("Notes.tmj", R"({"orientation": "orthogonal", "tilesets": [{"firstgid": 1, "name": "a"}],
        "layers": [{"type": "objectgroup", "name": "Start"},
                   {"type": "group", "name": "Upper", "layers": [
                       {"type": "tilelayer", "name": "A", "width": 1, "height": 1, "data": [1]},
                       {"type": "imagelayer", "name": "Sky"}]}]})");
    WriteResource("Tiles.tmj", R"({"orientation": "orthogonal", "tilesets": [{"firstgid": 1, "name": "a"}],
        "layers": [{"type": "tilelayer", "name": "A", "width": 1, "height": 1, "data": [1]}]})");
    // Loaded twice, yet exactly one warning is expected in the end, so a second load must not
    // repeat it. "Tiles.tmj" has nothing but a tile layer and adds none.
    Resources::Load<TiledMap>("Notes.tmj");
    Resources::Load<TiledMap>("Notes.tmj");
    Resources::Load<TiledMap>("Tiles.tmj");

    EXPECT_THAT(
        Logged(LogLevel::Warning),
        testing::ElementsAre(testing::AllOf(testing::HasSubstr("Notes.tmj"),
                                            testing::HasSubstr(R"("Start" (objectgroup), "Upper/Sky" (imagelayer))"))));
}

TEST_F(TiledMapTest, LayersBecomeOneMapForEachTilesetWithRowsCountedUpward) {
    WriteResource("Maps/Sets/props.tsj", R"({"name": "props",
        "tiles": [{"id": 2, "properties": [{"name": "brush", "type": "int", "value": 7}]}]})");
    // Cells are listed from the top row on, with 0 for an empty one. The 13 is at the top left and
    // belongs to "props", which starts at 11: tile 2 at (0, 1). The 10 is at the bottom right and
    // belongs to "ground": tile 9 at (1, 0). The source of "props" is relative to the folder of
    // the map.
    WriteResource("Maps/Yard.tmj", R"({"orientation": "orthogonal", "infinite": false,
        "tilesets": [{"firstgid": 1, "name": "ground"}, {"firstgid": 11, "source": "Sets/props.tsj"}],
        "layers": [{"type": "tilelayer", "name": "Floor", "width": 2, "height": 2, "data": [13, 0, 0, 10]},
                   {"type": "objectgroup", "name": "Notes"},
                   {"type": "group", "layers": [
                       {"type": "tilelayer", "name": "Blank", "width": 1, "height": 1, "data": [0]}]}]})");
    const auto& maps = Resources::Load<TiledMap>("Maps/Yard.tmj")->Maps();

    // "Floor" uses both tilesets and so becomes two maps, in the order of the tilesets. "Blank"
    // holds no tile and still becomes a map, while the object layer gives none.
    ASSERT_EQ(maps.size(), 3u);
    EXPECT_EQ(maps[0].Tileset(), "ground");
    EXPECT_EQ(TileAt(maps[0], 1, 0), Tile{.tileId = 9});
    EXPECT_EQ(maps[0].GetTileData(0, 1), Tile::None);
    EXPECT_EQ(maps[1].Tileset(), "props");
    EXPECT_EQ(TileAt(maps[1], 0, 1), (Tile{.tileId = 2, .brushId = 7}));
    EXPECT_EQ(maps[2].Name(), "Blank");
}

// The flags are the highest bits of a cell number: 2^31 flips horizontally, 2^30 vertically and
// 2^29 along the diagonal. What is left is 1 in each cell, so tile 0. A clockwise turn is written
// as 2^31 + 2^29 and becomes isRotated alone. The other turn is half a turn further, which the two
// flips add.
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
    // A valid map of a single cell but for the members passed in, so each case has just one reason
    // to be refused.
    const auto layer = [](const std::string& members) {
        return R"({"orientation": "orthogonal", "tilesets": [{"firstgid": 5, "name": "a"}],
                   "layers": [{"type": "tilelayer", "name": "A", "width": 1, "height": 1, )" +
               members + "}]}";
    };
    // A cell takes four bytes, so 8 bytes are too many for one cell. The tileset starts at 5,
    // which puts the number 4 before it. It gives no count, so 70000 is stopped by the range of
    // tile ids instead.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"orientation": "isometric"})", "only orthogonal maps"},
        {R"({"orientation": "staggered"})", "only orthogonal maps"},
        {R"({"orientation": "hexagonal"})", "only orthogonal maps"},
        {R"({"orientation": "orthogonal", "infinite": true})", "fixed size"},
        {layer(R"("data": [5, 5])"), "expected 1 x 1 cells"},
        {layer(R"("encoding": "base64", "data": "BQAAAAUAAAA=")"), "expected 1 x 1 cells, found 8 bytes"},
        {layer(R"("encoding": "base64", "data": "BQ*AAA==")"), "'*' does not belong in base64"},
        {layer(R"("encoding": "base64", "compression": "zlib", "data": "BQAAAA==")"), "zlib data is damaged"},
        {layer(R"("encoding": "base64", "compression": "gzip", "data": "H4sIAAAAAAAAA2NlYAAA")"), "cut short"},
        {layer(R"("encoding": "base64", "compression": "zstd", "data": "KLUv/QRYIQAABQAAADk=")"),
         "zstd data is cut short"},
        {layer(R"("encoding": "base64", "compression": "lzma", "data": "")"), "zlib, gzip and zstd can"},
        {layer(R"("encoding": "base32", "data": "")"), "CSV and base64 can"},
        {layer(R"("data": [4])"), R"(the tile 4 is in no tileset ("a" holds 5 on))"},
        {layer(R"("data": [70000])"), "outside 0..65535"},
    };
    for (const auto& [json, reason] : cases) {
        WriteResource("Bad.tmj", json);
        // The same name is loaded in each round with other content and another reason expected, so
        // a load that throws must leave nothing behind for the next.
        const auto load = [] { Resources::Load<TiledMap>("Bad.tmj"); };
        EXPECT_THAT(load, testing::AllOf(ThrowsWith("Bad.tmj"), ThrowsWith(reason)));
    }
}

TEST_F(TiledMapTest, ATileOutsideItsTilesetIsRefusedWithItsCell) {
    // Two by two cells, so the four numbers of the data are the top row and then the bottom row.
    const auto map = [](const std::string& tileset, const std::string& layer) {
        return R"({"orientation": "orthogonal", "tilesets": [)" + tileset +
               R"(], "layers": [{"type": "tilelayer", "name": "Floor", "width": 2, "height": 2, )" + layer + "}]}";
    };
    const std::string atlas = R"({"firstgid": 1, "name": "a", "tilecount": 48, "image": "a.png"})";
    // A tileset of one picture a tile holds what it lists; the editor leaves gaps where tiles were deleted.
    const std::string pictures = R"({"firstgid": 1, "name": "p", "tilecount": 2, "tiles": [
        {"id": 0, "image": "0.png"}, {"id": 5, "image": "5.png"}]})";
    const std::string stand_in = R"({"firstgid": 1, "name": "m", "tilecount": 0, "columns": 0})";
    // The messages count rows from the top, as the file does: the third number, 49, is at cell (0,
    // 1). In the list of pictures, 1 and 6 are the ids 0 and 5, which it holds; 4 is the id 3,
    // which falls in the gap. A tileset file that cannot be found is refused even if no cell uses
    // it.
    const std::pair<std::string, std::string> cases[] = {
        {map(atlas, R"("data": [0, 48, 49, 0])"),
         R"(cell (0, 1) of layer "Floor": the tile 49 is in no tileset ("a" holds 1..48))"},
        {map(atlas, R"("data": [0, 0, 0, 5000])"),
         R"(cell (1, 1) of layer "Floor": the tile 5000 is in no tileset ("a" holds 1..48))"},
        {map(atlas, R"("encoding": "base64", "data": "AAAAAAAAAAAAAAAAMQAAAA==")"), "cell (1, 1) of layer"},
        {map(pictures, R"("data": [1, 6, 4, 0])"),
         R"(cell (0, 1) of layer "Floor": tileset "p" of 2 tiles has no tile 3)"},
        {map(stand_in, R"("data": [0, 1, 0, 0])"),
         R"(the tile 1 is in no tileset ("m" holds none); the editor writes an empty tileset for a file that it cannot)"},
        {map(R"({"firstgid": 1, "source": "Sets/gone.tsx"})", R"("data": [0, 0, 0, 0])"),
         "the tileset file Sets/gone.tsx is missing"},
        {map(R"({"firstgid": 1, "source": "Sets/gone.tsj"})", R"("data": [0, 0, 0, 0])"),
         "the tileset file Sets/gone.tsj is missing"},
        {map(R"({"firstgid": 1, "source": "Sets/bad.tsx"})", R"("data": [0, 0, 0, 0])"),
         "Sets/bad.tsx: <tileset> needs tilecount to be a whole number"},
    };
    WriteResource("Sets/bad.tsx", R"(<?xml version="1.0"?><tileset name="b" tilecount="many"/>)");
    for (const auto& [json, reason] : cases) {
        WriteResource("Bad.tmj", json);
        const auto load = [] { Resources::Load<TiledMap>("Bad.tmj"); };
        EXPECT_THAT(load, testing::AllOf(ThrowsWith("Bad.tmj"), ThrowsWith(reason)));
    }

    // The same tileset with only the ids that it lists: the 6 is tile 5, although the count is 2.
    // It stands in the top row, which is y = 1 in the painted map.
    WriteResource("Good.tmj", map(pictures, R"("data": [1, 6, 0, 0])"));
    const PaintedMap& good = Resources::Load<TiledMap>("Good.tmj")->Maps().at(0);
    EXPECT_EQ(TileAt(good, 1, 1), Tile{.tileId = 5});
}

TEST_F(TiledFixtureTest, LayersAreReadAsTheEditorShowsThemAndTheLogNamesWhatItCannotShowOnce) {
    // The first load is only there to give the warnings once, so that the second can show that
    // they are not repeated.
    Resources::Load<TiledMap>("Maps/shown.tmj");
    const auto& maps = Resources::Load<TiledMap>("Maps/shown.tmj")->Maps();

    // "Roof" and the group "Attic" are hidden. "Path" is moved by its group and by itself, by whole tiles: two right
    // and two up. "Gate" is moved by half a tile more, which the cells cannot show.
    std::vector<std::string> names;
    // Joins the names of the groups and the layer, so that one comparison covers which layers were
    // read, their order and their nesting.
    for (const PaintedMap& map : maps) {
        std::vector<std::string> path = map.Groups();
        path.push_back(map.Name());
        names.push_back(fmt::format("{}", fmt::join(path, "/")));
    }
    EXPECT_THAT(names, testing::ElementsAre("Base", "Yard/Path", "Yard/Gate", "Shade"));
    ASSERT_EQ(maps.size(), 4u);
    EXPECT_EQ(maps[1].Groups(), std::vector<std::string>{"Yard"});
    EXPECT_EQ(TileAt(maps[1], 2, 3), Tile{.tileId = 6});
    // The cells themselves are moved: bounds that would begin at (0, 0) begin at (2, 2).
    EXPECT_EQ(maps[1].Min(), Vector2Int(2, 2));
    EXPECT_EQ(maps[1].Max(), Vector2Int(3, 3));
    EXPECT_EQ(TileAt(maps[2], 1, 0), Tile{.tileId = 7});
    // An offset that is not whole tiles is left out altogether and not rounded, so "Gate" stays
    // where its cells are.
    EXPECT_EQ(maps[2].Min(), Vector2Int(0, 0));
    EXPECT_EQ(TileAt(maps[3], 0, 1), Tile{.tileId = 0});

    // Exactly three warnings in any order, though the map was loaded twice. "Path" must not be
    // named, because its offset could be applied in full.
    EXPECT_THAT(
        Logged(LogLevel::Warning),
        testing::UnorderedElementsAre(
            testing::HasSubstr(
                R"(Maps/shown.tmj: hidden layers are not read, so these were skipped: "Roof", "Attic" (group))"),
            testing::AllOf(testing::HasSubstr("Maps/shown.tmj: the tiles are read without"),
                           testing::HasSubstr(R"(the opacity 0.5 of "Yard")"),
                           testing::HasSubstr(R"(the offset (24, -32) px of "Yard/Gate", which is not whole tiles)"),
                           testing::HasSubstr(R"(the parallax (0.5, 1), opacity 0.75, tint #80ff0000 of "Shade")"),
                           testing::Not(testing::HasSubstr("Path"))),
            testing::HasSubstr(
                "Maps/shown.tmj: the turn by 120 degrees, which only hexagonal maps show, is not applied "
                R"(to the tile at cell (0, 0) of layer "Shade")")));
}

TEST_F(TiledMapTest, ATilesetsOwnOffsetMovesItsCellsWhenItIsWholeTilesAndIsNamedOnceWhenItIsNot) {
    // On tiles of 32 pixels, "walls" is drawn a tile to the left and a tile down, as tall wall pieces are; "trim"
    // half a tile to the right, which the cells cannot show; "ground" where its cells are.
    struct Set {
        const char* name;
        int firstId;
        int offsetX;
        int offsetY;
    };
    // Offsets are in pixels and y points down as in the editor, so 32 for "walls" lowers y by one
    // tile in the painted map.
    const Set sets[] = {{"ground", 1, 0, 0}, {"walls", 5, -32, 32}, {"trim", 9, 16, 0}};
    // Gives the members without the braces around them, so that the same text serves within a
    // map's list of tilesets and as a file of its own. Doubled braces stand for single ones in a
    // format string.
    const auto json = [](const Set& set) {
        return fmt::format(R"("name": "{}", "tilewidth": 32, "tileheight": 64, "tilecount": 4, "columns": 4,
            "image": "{}.png", "imagewidth": 128, "imageheight": 64{})",
                           set.name, set.name,
                           set.offsetX != 0 || set.offsetY != 0
                               ? fmt::format(R"(, "tileoffset": {{"x": {}, "y": {}}})", set.offsetX, set.offsetY)
                               : "");
    };
    // The same tileset in XML. Here too the offset is written only if there is one, so "ground"
    // covers the case without it.
    const auto xml = [](const Set& set) {
        return fmt::format(R"(<?xml version="1.0" encoding="UTF-8"?>
            <tileset version="1.8" name="{}" tilewidth="32" tileheight="64" tilecount="4" columns="4">
             {}<image source="{}.png" width="128" height="64"/>
            </tileset>)",
                           set.name,
                           set.offsetX != 0 || set.offsetY != 0
                               ? fmt::format(R"(<tileoffset x="{}" y="{}"/>)", set.offsetX, set.offsetY)
                               : "",
                           set.name);
    };
    // "Front" is moved a tile to the right by itself, which "walls" takes back.
    const auto map = [&](const std::function<std::string(const Set&)>& entry) {
        // Each entry has its first number and then what the caller supplies: the whole tileset, or
        // only the source of its file.
        std::vector<std::string> tilesets;
        for (const Set& set : sets) {
            tilesets.push_back(fmt::format(R"({{"firstgid": {}, {}}})", set.firstId, entry(set)));
        }
        // In "Floor", the 5 stands at (1, 1) and the 6 at (1, 0); the offset of "walls" takes them
        // to (0, 0) and (0, -1). In "Front", the 5 stands at (0, 1), goes one to the right with
        // the layer and one to the left and down with its tileset, and ends at (0, 0). The 9 stays
        // at (1, 0), as 32 and 16 pixels together are not whole tiles.
        return fmt::format(R"({{"orientation": "orthogonal", "tilewidth": 32, "tileheight": 32,
            "tilesets": [{}],
            "layers": [{{"type": "tilelayer", "name": "Floor", "width": 3, "height": 2, "data": [1, 5, 9, 2, 6, 0]}},
                       {{"type": "tilelayer", "name": "Front", "width": 3, "height": 2, "offsetx": 32,
                         "data": [5, 0, 0, 0, 9, 0]}}]}})",
                           fmt::join(tilesets, ", "));
    };
    for (const Set& set : sets) {
        WriteResource(fmt::format("Maps/Sets/{}.tsj", set.name), fmt::format("{{{}}}", json(set)));
        WriteResource(fmt::format("Maps/Sets/{}.tsx", set.name), xml(set));
    }
    WriteResource("Maps/embedded.tmj", map(json));
    WriteResource("Maps/tsj.tmj",
                  map([](const Set& set) { return fmt::format(R"("source": "Sets/{}.tsj")", set.name); }));
    WriteResource("Maps/tsx.tmj",
                  map([](const Set& set) { return fmt::format(R"("source": "Sets/{}.tsx")", set.name); }));

    const auto painting = [](const PaintedMap& map) {
        // The bounds go into the text as well, since they move with the cells: those of "walls" in
        // "Floor" begin at (-1, -1).
        std::vector<std::string> cells{fmt::format("{} of {} from ({}, {}) to ({}, {})", map.Name(), map.Tileset(),
                                                   map.Min().x, map.Min().y, map.Max().x, map.Max().y)};
        // Runs over the map's own bounds and not from 0, because moved cells can have negative
        // places.
        for (int y = map.Max().y; y >= map.Min().y; --y) {
            for (int x = map.Min().x; x <= map.Max().x; ++x) {
                if (map.GetTileData(x, y) != Tile::None) {
                    cells.push_back(fmt::format("({}, {}): tile {}", x, y, TileAt(map, x, y).tileId));
                }
            }
        }
        return fmt::format("{}", fmt::join(cells, "; "));
    };
    for (const char* form : {"embedded", "tsj", "tsx"}) {
        SCOPED_TRACE(form);
        std::vector<std::string> read;
        for (const PaintedMap& painted : Resources::Load<TiledMap>(fmt::format("Maps/{}.tmj", form))->Maps()) {
            read.push_back(painting(painted));
        }
        EXPECT_THAT(read,
                    testing::ElementsAre("Floor of ground from (0, 0) to (2, 1); (0, 1): tile 0; (0, 0): tile 1",
                                         "Floor of walls from (-1, -1) to (1, 0); (0, 0): tile 0; (0, -1): tile 1",
                                         "Floor of trim from (0, 0) to (2, 1); (2, 1): tile 0",
                                         "Front of walls from (0, -1) to (2, 0); (0, 0): tile 0",
                                         "Front of trim from (0, 0) to (2, 1); (1, 0): tile 0"));
    }

    const std::vector<std::string> warnings = Logged(LogLevel::Warning);
    // One warning for each of the three files, whatever the number of layers in them.
    ASSERT_EQ(warnings.size(), 3u);
    for (const std::string& warning : warnings) {
        SCOPED_TRACE(warning);
        const std::string trim = R"(the tile offset (16, 0) px of tileset "trim", which is not whole tiles)";
        const std::size_t first = warning.find(trim);
        ASSERT_NE(first, std::string::npos);
        // Two layers use "trim", but its offset belongs to the tileset and is to be told once.
        // Neither "walls", whose offset was applied, nor the layer "Front" may be blamed for it.
        EXPECT_EQ(warning.find(trim, first + 1), std::string::npos) << "named once";
        EXPECT_THAT(warning, testing::AllOf(testing::Not(testing::HasSubstr("walls")),
                                            testing::Not(testing::HasSubstr(R"("Front")"))));
    }
}

TEST_F(TiledFixtureTest, ASheetWithoutACountHoldsTheTilesThatFitOnItHoweverItIsSaved) {
    // 53 x 37 pixels of 16-pixel tiles, a margin of 1 and a spacing of 2 hold 3 x 2 tiles.
    const std::string sheet = R"({"firstgid": 1, "name": "sheet", "image": "sheet.png", "imagewidth": 53,
        "imageheight": 37, "tilewidth": 16, "tileheight": 16, "margin": 1, "spacing": 2})";
    // The same sheet written by hand, next to the two that come from the folder of exported maps.
    WriteResource("Maps/sheet-written.tmj", R"({"orientation": "orthogonal", "tilesets": [)" + sheet + R"(],
        "layers": [{"type": "tilelayer", "name": "Wall", "width": 3, "height": 1, "data": [1, 6, 0]}]})");
    // Three tiles of 16 and two gaps of 2 after a margin of 1 take 1 + 48 + 4 = 53 pixels, so the
    // margin counts on one side only. In height, 1 + 32 + 2 = 35 of the 37 pixels make two rows.
    // That is six tiles, numbered 1 to 6.
    for (const char* form : {"sheet-external", "sheet-embedded", "sheet-written"}) {
        SCOPED_TRACE(form);
        const std::string file = fmt::format("Maps/{}.tmj", form);
        const auto& maps = Resources::Load<TiledMap>(file)->Maps();
        ASSERT_EQ(maps.size(), 1u);
        EXPECT_EQ(TileAt(maps[0], 1, 0), Tile{.tileId = 5});

        // Takes the map as it was saved and changes a single number, from the last tile to the one
        // after it. The copy lies in the same folder, so a tileset file that it refers to is still
        // found.
        std::string past = ReadFile(Resources::Find(file).location);
        const std::size_t data = past.find("[1, 6, 0]");
        // Without the expected text, the replacing below would start at npos and throw; this stops
        // with a clearer failure.
        ASSERT_NE(data, std::string::npos);
        past.replace(data, 9, "[1, 7, 0]");
        WriteResource("Maps/past.tmj", past);
        const auto load = [] { Resources::Load<TiledMap>("Maps/past.tmj"); };
        EXPECT_THAT(load, ThrowsWith(R"(Maps/past.tmj at /layers/0/data: cell (1, 0) of layer "Wall": the tile 7 is )"
                                     R"(in no tileset ("sheet" holds 1..6))"));
    }
}

TEST_F(TiledMapTest, ATilesetListOnWhichATileHasNoOnePlaceIsRefusedWithTheTilesetsNamed) {
    // One layer of one cell, so that a case consists of its tilesets and the number in that cell.
    const auto map = [](const std::string& tilesets, int tile) {
        return R"({"orientation": "orthogonal", "tilesets": [)" + tilesets +
               R"(], "layers": [{"type": "tilelayer", "name": "A", "width": 1, "height": 1, "data": [)" +
               std::to_string(tile) + "]}]}";
    };
    const std::string desert = R"({"firstgid": 1, "name": "Desert", "tilecount": 48, "image": "d.png"})";
    // Apart from the last, these are refused for the tilesets alone, even where the cell's number
    // would be fine. A tileset holds the numbers from its first on: 20 with 4 tiles is 20..23,
    // which lies within 1..48. For "P" the highest id is 9, so it reaches 1 + 9 = 10 in spite of
    // its count of 1. The upper limit 268435455 is 2^28 - 1, as the four bits above it are flags.
    // The message puts the lower tileset first, whichever order the file has.
    const std::pair<std::string, std::string> cases[] = {
        {map(R"({"firstgid": 0, "name": "Desert", "tilecount": 48, "image": "d.png"})", 1),
         R"(at /tilesets/0/firstgid: tileset "Desert" starts at 0, but a cell's tile numbers run from 1 to 268435455)"},
        {map(desert + R"(, {"firstgid": 300000000, "name": "Far", "tilecount": 4, "image": "f.png"})", 300000001),
         R"(at /tilesets/1/firstgid: tileset "Far" starts at 300000000, but a cell's tile numbers run from 1 to)"},
        {map(desert + R"(, {"firstgid": 1, "name": "Other", "tilecount": 4, "image": "o.png"})", 1),
         R"(at /tilesets/1/firstgid: tilesets "Desert" and "Other" both start at 1)"},
        {map(desert + R"(, {"firstgid": 20, "name": "Other", "tilecount": 4, "image": "o.png"})", 1),
         R"(at /tilesets/1/firstgid: tilesets overlap: "Desert" holds 1..48, "Other" holds 20..23)"},
        {map(R"({"firstgid": 20, "name": "Other", "tilecount": 4, "image": "o.png"}, )" + desert, 1),
         R"(at /tilesets/1/firstgid: tilesets overlap: "Desert" holds 1..48, "Other" holds 20..23)"},
        // A picture per tile takes up the numbers to its highest id, past its count.
        {map(R"({"firstgid": 1, "name": "P", "tilecount": 1, "tiles": [{"id": 9, "image": "9.png"}]},
                {"firstgid": 5, "name": "Q", "tilecount": 4, "image": "q.png"})",
             5),
         R"(tilesets overlap: "P" holds 1..10, "Q" holds 5..8)"},
        {map(desert + R"(, {"firstgid": 100, "name": "Other", "tilecount": 4, "image": "o.png"})", 60),
         R"(the tile 60 is in no tileset ("Desert" holds 1..48, "Other" holds 100..103))"},
    };
    for (const auto& [json, reason] : cases) {
        SCOPED_TRACE(reason);
        WriteResource("Bad.tmj", json);
        const auto load = [] { Resources::Load<TiledMap>("Bad.tmj"); };
        EXPECT_THAT(load, testing::AllOf(ThrowsWith("Bad.tmj at "), ThrowsWith(reason)));
    }

    // Starting at 49, right after the 48 of "Desert", is no overlap. The 52 then belongs to
    // "Other", as its tile 52 - 49 = 3.
    WriteResource("Good.tmj",
                  map(desert + R"(, {"firstgid": 49, "name": "Other", "tilecount": 4, "image": "o.png"})", 52));
    const PaintedMap& good = Resources::Load<TiledMap>("Good.tmj")->Maps().at(0);
    EXPECT_EQ(good.Tileset(), "Other");
    EXPECT_EQ(TileAt(good, 0, 0), Tile{.tileId = 3});
}

TEST_F(TiledMapTest, ALayerClaimingMoreCellsThanAMapMayHoldIsRefusedBeforeItIsRead) {
    // The size is passed apart from the data, so a layer can claim more cells than its data would
    // fill.
    const auto layer = [](int index, int width, int height, const std::string& data) {
        return fmt::format(R"({{"type": "tilelayer", "name": "L{}", "width": {}, "height": {}, "encoding": "base64",
            "compression": "zstd", "data": "{}"}})",
                           index, width, height, data);
    };
    const auto map = [](const std::string& layers) {
        return R"({"orientation": "orthogonal", "tilesets": [{"firstgid": 1, "name": "a"}], "layers": [)" + layers +
               "]}";
    };
    // Zstd's own frame for 4096 x 4096 cells of 0: one block of zeros repeated, which takes a few bytes.
    std::string zeros(static_cast<std::size_t>(TiledMap::MaxCells) * 4, '\0');
    // The bound is the most that zstd can need for this input, so the buffer is large enough; the
    // next line cuts it to the length that was really written.
    std::string frame(ZSTD_compressBound(zeros.size()), '\0');
    frame.resize(ZSTD_compress(frame.data(), frame.size(), zeros.data(), zeros.size(), 1));
    zeros.clear();
    const std::string full = Base64(frame);

    // 4096 x 4096 is 16777216 cells, exactly the limit, and is accepted. So the refusals below
    // begin with the first cell beyond it.
    WriteResource("Full.tmj", map(layer(0, 4096, 4096, full)));
    EXPECT_EQ(Resources::Load<TiledMap>("Full.tmj")->Maps().size(), 1u);

    // The first case goes over the limit with a single layer, the second with the sum: a full
    // layer and one more cell. Both are refused for their claim at the layer itself, and not for
    // anything in the data.
    const std::pair<std::string, std::string> cases[] = {
        {map(layer(0, 32768, 32768, "KLUv/QRYIQAAAQAAAFFTyx8=")),
         R"(Bad.tmj at /layers/0: layer "L0" claims 32768 x 32768 cells, more than the 16777216 that a map may hold)"},
        {map(layer(0, 4096, 4096, full) + ", " + layer(1, 1, 1, "KLUv/QRYIQAAAQAAAFFTyx8=")),
         R"(Bad.tmj at /layers/1: layer "L1" claims 1 x 1 cells, which with the 16777216 of the layers before it)"},
    };
    for (const auto& [json, reason] : cases) {
        WriteResource("Bad.tmj", json);
        const auto load = [] { Resources::Load<TiledMap>("Bad.tmj"); };
        EXPECT_THAT(load, ThrowsWith(reason));
    }
}

TEST_F(TiledMapTest, CompressedLayersAreReadWholeAndStrayBytesAfterThemAreRefused) {
    // Two cells in one row. Only the compression and its data differ between the cases.
    const auto map = [](const std::string& compression, const std::string& data) {
        return R"({"orientation": "orthogonal", "tilesets": [{"firstgid": 1, "name": "a"}],
                   "layers": [{"type": "tilelayer", "name": "A", "width": 2, "height": 1, "encoding": "base64",
                   "compression": ")" +
               compression + R"(", "data": ")" + data + R"("}]})";
    };
    // Each holds the cells 1 and 1: two members of gzip and two frames of zstd, each of one cell.
    const std::pair<const char*, const char*> whole[] = {
        {"gzip", "H4sIAAAAAAACA2NkYGAAAHm4+JkEAAAAH4sIAAAAAAACA2NkYGAAAHm4+JkEAAAA"},
        {"zstd", "KLUv/QRYIQAAAQAAAFFTyx8otS/9BFghAAABAAAAUVPLHw=="},
    };
    // Both formats allow several members or frames one after the other. A reader that stopped
    // after the first would come away with one cell of the two.
    for (const auto& [compression, data] : whole) {
        SCOPED_TRACE(compression);
        WriteResource("Two.tmj", map(compression, data));
        // The file was written anew under the same name, and a map that is still loaded would be
        // returned in place of it.
        Resources::UnloadAll();
        const PaintedMap& read = Resources::Load<TiledMap>("Two.tmj")->Maps().at(0);
        // The number 1 less the first number 1 is tile 0 without flags, which is what Tile{}
        // holds.
        EXPECT_EQ(TileAt(read, 0, 0), Tile{});
        EXPECT_EQ(TileAt(read, 1, 0), Tile{});
    }

    // Both cells, and then two bytes of 0.
    const std::tuple<const char*, const char*, const char*> stray[] = {
        {"zlib", "eJxjZGBgYARiAAAUAAMAAA==", "2 stray bytes follow the zlib data"},
        {"gzip", "H4sIAAAAAAACA2NkYGBgBGIAkrg0EQgAAAAAAA==", "2 stray bytes follow the gzip data"},
        {"zstd", "KLUv/QRYQQAAAQAAAAEAAAA8prUaAAA=", "2 stray bytes follow the zstd data"},
    };
    // All the cells are there, so the size alone would not give the error away. What follows the
    // end of the compressed data must be noticed by itself, and the message says how much it is.
    for (const auto& [compression, data, reason] : stray) {
        WriteResource("Bad.tmj", map(compression, data));
        const auto load = [] { Resources::Load<TiledMap>("Bad.tmj"); };
        EXPECT_THAT(load, ThrowsWith(fmt::format("Bad.tmj at /layers/0/data: {}", reason)));
    }
}

TEST_F(TiledMapTest, ATilesetFileIsFoundAtItsAbsolutePath) {
    WriteResource("Sets/far.tsx", R"(<?xml version="1.0"?><tileset name="far" tilecount="4"><image/></tileset>)");
    // The tileset lies outside the folder of the map, so its path would not lead there if it were
    // taken as relative to "Maps".
    const std::string far = std::filesystem::absolute(Resources::Find("Sets/far.tsx").location).string();
    const auto map = [](const std::string& source) {
        return R"({"orientation": "orthogonal", "tilesets": [{"firstgid": 1, "source": ")" + source + R"("}],
            "layers": [{"type": "tilelayer", "name": "A", "width": 1, "height": 1, "data": [4]}]})";
    };
    WriteResource("Maps/Far.tmj", map(far));
    const PaintedMap& read = Resources::Load<TiledMap>("Maps/Far.tmj")->Maps().at(0);
    EXPECT_EQ(read.Tileset(), "far");
    // The 4 is the last of the four tiles, so the count was read from that file as well.
    EXPECT_EQ(TileAt(read, 0, 0), Tile{.tileId = 3});

    // The same kind of path, but to a file that does not exist: the message gives the path in
    // full.
    WriteResource("Maps/Gone.tmj", map(far + ".gone"));
    const auto load = [] { Resources::Load<TiledMap>("Maps/Gone.tmj"); };
    EXPECT_THAT(load, ThrowsWith(fmt::format("the tileset file {}.gone is missing", far)));
}

TEST_F(TiledMapTest, ATilesetFileThatUsesEntitiesXmlDoesNotDefineByItselfIsRefused) {
    // The map stays the same through the whole test; only the tileset file that it refers to is
    // rewritten.
    WriteResource("Tiles.tmj", R"({"orientation": "orthogonal", "tilesets": [{"firstgid": 1, "source": "set.tsx"}],
        "layers": [{"type": "tilelayer", "name": "A", "width": 1, "height": 1, "data": [1]}]})");
    // Puts the name under test into an attribute, with an optional document type before it that
    // can declare entities.
    const auto tileset = [](const std::string& doctype, const std::string& name) {
        return R"(<?xml version="1.0"?>)" + doctype + R"(<tileset name=")" + name +
               R"(" tilecount="1"><image/></tileset>)";
    };
    // An entity is refused whether it is undeclared, declared in the file, declared through
    // another one or taken from an outside file. A bare '&' has a message of its own, since no
    // name follows it.
    const std::pair<std::string, std::string> cases[] = {
        {tileset("", "&nosuch;"), "uses the entity &nosuch;"},
        {tileset(R"(<!DOCTYPE tileset [<!ENTITY grass "Grass">]>)", "&grass;"), "uses the entity &grass;"},
        {tileset(R"(<!DOCTYPE tileset [<!ENTITY a "&b;"><!ENTITY b "B">]>)", "&a;"), "uses the entity &a;"},
        {tileset(R"(<!DOCTYPE tileset [<!ENTITY outside SYSTEM "/etc/hostname">]>)", "&outside;"),
         "uses the entity &outside;"},
        {tileset("", "Salt & pepper"), "has an '&' that begins no reference"},
    };
    for (const auto& [xml, reason] : cases) {
        SCOPED_TRACE(xml);
        WriteResource("set.tsx", xml);
        // Lets go of what earlier rounds loaded, so that the new "set.tsx" is read.
        Resources::UnloadAll();
        const auto load = [] { Resources::Load<TiledMap>("Tiles.tmj"); };
        EXPECT_THAT(load, testing::AllOf(ThrowsWith("Tiles.tmj"), ThrowsWith("set.tsx: "), ThrowsWith(reason)));
    }

    // The five names that XML itself defines are allowed, and so are characters given by number:
    // 233 in decimal is "é" and 41 in hexadecimal is "A".
    WriteResource("set.tsx", tileset("", "Salt &amp; pepper &#233;&#x41;&lt;&gt;&apos;&quot;"));
    Resources::UnloadAll();
    EXPECT_EQ(Resources::Load<TiledMap>("Tiles.tmj")->Maps().at(0).Tileset(), "Salt & pepper \u00e9A<>'\"");
}

// Painting widens the bounds at once: after these three cells they run from (5, -2) to (7, 3).
// Clearing the corner (7, 3) leaves them as they are. The data 0 counts as painted; only
// Tile::None clears a cell.
TEST(PaintedMapTest, BoundsGrowWithPaintingAndShrinkOnlyWhenAsked) {
    PaintedMap map("A", "a");
    map.SetTileData(5, -2, 0);
    map.SetTileData(7, 3, 0);
    map.SetTileData(6, 0, 0);
    map.SetTileData(7, 3, Tile::None);
    EXPECT_EQ(map.Min(), Vector2Int(5, -2));
    EXPECT_EQ(map.Max(), Vector2Int(7, 3));

    map.SetAutoShrink(true);
    // With shrinking on, clearing a cell fits the bounds to what is left. Only (6, 0) is still
    // painted, so both corners go there, and the corner at (7, 3) that was cleared earlier is made
    // up for as well.
    map.SetTileData(5, -2, Tile::None);
    EXPECT_EQ(map.Min(), Vector2Int(6, 0));
    EXPECT_EQ(map.Max(), Vector2Int(6, 0));
}

}  // namespace
