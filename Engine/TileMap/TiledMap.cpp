/*
 * Reads a Tiled map from JSON into painted maps. The tilesets come first, keyed by their first
 * global id, because cell numbers are resolved against them. LayerReader then walks the layers in
 * file order, going into groups and passing down their names and summed offsets. A tile layer
 * becomes one painted map for each tileset that it uses, with rows turned to count upward. A cell
 * that cannot be resolved ends the load with an error, while what is merely left out is collected
 * and logged at the end by Report.
 */
#include "Engine/TileMap/TiledMap.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <new>
#include <optional>
#include <set>

#include "Engine/Content/Codec.h"
#include "Engine/Core/Log.h"
#include "Engine/TileMap/TiledLayerData.h"
#include "Engine/TileMap/TiledTileset.h"

namespace Engine {
namespace {

// The top four bits of a cell's number are flags; the rest is the tile's number across all tilesets, or 0 for none.
constexpr std::uint32_t HorizontalFlag = 1u << 31;
constexpr std::uint32_t VerticalFlag = 1u << 30;
constexpr std::uint32_t DiagonalFlag = 1u << 29;
constexpr std::uint32_t HexagonalTurnFlag = 1u << 28;  ///< A turn by 120 degrees, which only hexagonal maps show.
// Also the largest global id, 268435455. Ids up to it fit an int, on which the casts in
// ReadTileLayer rely.
constexpr std::uint32_t GlobalIdMask = (1u << 28) - 1;

/// By the global id of their first tile.
using Tilesets = std::map<std::uint32_t, TiledTileset>;

/// The file mirrors a tile along its diagonal and then flips it; a `Tile` is flipped and then turned.
Tile Orient(Tile tile, std::uint32_t flags) {
    // With the diagonal flag alone, the tile is flipped in Y and then turned clockwise, which
    // equals mirroring it along the diagonal. With the horizontal flag added, neither flip is set
    // and a plain clockwise quarter turn is left.
    const bool horizontal = (flags & HorizontalFlag) != 0;
    const bool vertical = (flags & VerticalFlag) != 0;
    tile.isRotated = (flags & DiagonalFlag) != 0;
    tile.isFlippedX = tile.isRotated ? vertical : horizontal;
    tile.isFlippedY = tile.isRotated ? !horizontal : vertical;
    return tile;
}

/// The global ids that a tileset takes up, as a message shows them.
std::string Range(std::uint32_t firstId, const TiledTileset& tileset) {
    const std::optional<std::int64_t> span = tileset.Span();
    if (!span) {
        return fmt::format("\"{}\" holds {} on", tileset.name, firstId);
    }
    // An empty span is worded apart, since the formula would give 1..0 for a tileset that starts
    // at 1; one of 16 tiles there gives 1..16.
    return *span == 0 ? fmt::format("\"{}\" holds none", tileset.name)
                      : fmt::format("\"{}\" holds {}..{}", tileset.name, firstId, firstId + *span - 1);
}

/// Refuses a list on which the editor would not find each tile number in one tileset.
Tilesets ReadTilesets(const JsonReader& map) {
    Tilesets tilesets;
    if (!map.Has("tilesets")) {
        return tilesets;
    }
    map.Member("tilesets").ForEachElement([&](const JsonReader& entry) {
        const JsonReader first = entry.Member("firstgid");
        // The wide range leaves 0 and ids that reach into the flag bits to the check below, whose
        // message names the tileset.
        const auto firstId = static_cast<std::uint32_t>(first.AsInteger(0, UINT32_MAX));
        TiledTileset tileset = TiledTileset::Read(entry);
        if (firstId == 0 || firstId > GlobalIdMask) {
            first.Fail(fmt::format("tileset \"{}\" starts at {}, but a cell's tile numbers run from 1 to {}",
                                   tileset.name, firstId, GlobalIdMask));
        }
        if (const auto same = tilesets.find(firstId); same != tilesets.end()) {
            first.Fail(
                fmt::format("tilesets \"{}\" and \"{}\" both start at {}", same->second.name, tileset.name, firstId));
        }
        const auto overlap = [&](std::uint32_t lowId, const TiledTileset& low, std::uint32_t highId,
                                 const TiledTileset& high) {
            // Without a span the end is unknown, so nothing is compared. A tileset of 16 tiles
            // from id 1 ends at 16, so the next may start at 17 (1 + 16 > 17 is false) but not at
            // 16.
            if (const auto span = low.Span(); span && lowId + *span > highId) {
                first.Fail(fmt::format("tilesets overlap: {}, {}", Range(lowId, low), Range(highId, high)));
            }
        };
        // Only the two neighbours need checking: the tilesets already accepted do not overlap, so
        // one farther off could reach the new one only by running over a neighbour first.
        const auto after = tilesets.upper_bound(firstId);
        if (after != tilesets.begin()) {
            overlap(std::prev(after)->first, std::prev(after)->second, firstId, tileset);
        }
        if (after != tilesets.end()) {
            overlap(firstId, tileset, after->first, after->second);
        }
        tilesets.emplace(firstId, std::move(tileset));
    });
    return tilesets;
}

/// What a group passes on to the layers that it holds.
struct Placement {
    std::vector<std::string> groups;  ///< Outermost first.
    double offsetX = 0;               ///< Pixels, rightward.
    double offsetY = 0;               ///< Pixels, downward.
};

/// Reads the layers of one map, and keeps what the log should say about them.
class LayerReader {
public:
    // Keeps references to `tilesets` and `maps`, so both must outlive the reader.
    LayerReader(const JsonReader& map, const Tilesets& tilesets, std::vector<PaintedMap>& maps)
        : _tilesets(tilesets), _maps(maps) {
        const auto size = [&](std::string_view name) {
            return map.Has(name) ? map.Member(name).AsInteger(0, INT32_MAX) : 0;
        };
        _tileWidth = size("tilewidth");
        _tileHeight = size("tileheight");
    }

    void ReadLayers(const JsonReader& group, const Placement& placement) {
        group.Member("layers").ForEachElement([&](const JsonReader& layer) {
            const std::string& type = layer.Member("type").AsString();
            const std::string name = Path(placement, layer);
            // Tested before the type, so a hidden layer of another kind is listed as hidden. A
            // hidden group returns here too, and nothing inside it is read or noted.
            if (layer.Has("visible") && !layer.Member("visible").AsBool()) {
                _hidden.push_back(type == "group" ? fmt::format("\"{}\" (group)", name) : fmt::format("\"{}\"", name));
                return;
            }
            if (type != "tilelayer" && type != "group") {
                _skipped.push_back(fmt::format("\"{}\" ({})", name, type));
                return;
            }
            NoteUnshown(layer, name);
            // A copy, so that one layer's offsets and name do not reach its siblings. Offsets add
            // up on the way down: 16 px from a group and 8 from a layer in it make 24.
            Placement inner = placement;
            inner.offsetX += Number(layer, "offsetx", 0);
            inner.offsetY += Number(layer, "offsety", 0);
            if (type == "group") {
                inner.groups.push_back(OwnName(layer));
                ReadLayers(layer, inner);
            } else {
                // Whatever runs out of memory, the message names the layer.
                try {
                    ReadTileLayer(layer, name, inner);
                } catch (const std::bad_alloc&) {
                    layer.Fail(fmt::format("there is not enough memory to read layer \"{}\"", name));
                }
            }
        });
    }

    void Report(const std::string& file) const {
        if (!_skipped.empty()) {
            Log::Warning("{}: only tile layers are read, so these were skipped: {}", file, fmt::join(_skipped, ", "));
        }
        if (!_hidden.empty()) {
            Log::Warning("{}: hidden layers are not read, so these were skipped: {}", file, fmt::join(_hidden, ", "));
        }
        if (!_unshown.empty()) {
            Log::Warning("{}: the tiles are read without {}", file, fmt::join(_unshown, "; "));
        }
        if (_hexagonalTurns > 0) {
            Log::Warning(
                "{}: the turn by 120 degrees, which only hexagonal maps show, is not applied to the tile at {}{}", file,
                _firstHexagonalTurn, _hexagonalTurns > 1 ? fmt::format(" and {} more", _hexagonalTurns - 1) : "");
        }
    }

private:
    static std::string OwnName(const JsonReader& layer) {
        return layer.Has("name") ? layer.Member("name").AsString() : "";
    }

    /// With the groups that hold it.
    static std::string Path(const Placement& placement, const JsonReader& layer) {
        std::vector<std::string> names = placement.groups;
        names.push_back(OwnName(layer));
        return fmt::format("{}", fmt::join(names, "/"));
    }

    static double Number(const JsonReader& layer, std::string_view name, double fallback) {
        return layer.Has(name) ? layer.Member(name).AsDouble() : fallback;
    }

    /// Parallax, opacity and tint, which a layer and each group that holds it set apart.
    void NoteUnshown(const JsonReader& layer, const std::string& name) {
        std::vector<std::string> unshown;
        // A missing value counts as 1, which changes nothing when drawn.
        if (const double x = Number(layer, "parallaxx", 1), y = Number(layer, "parallaxy", 1); x != 1 || y != 1) {
            unshown.push_back(fmt::format("parallax ({}, {})", x, y));
        }
        if (const double opacity = Number(layer, "opacity", 1); opacity != 1) {
            unshown.push_back(fmt::format("opacity {}", opacity));
        }
        if (layer.Has("tintcolor")) {
            std::string tint = layer.Member("tintcolor").AsString();
            // Only this copy is lowered for the comparison; the message quotes the colour as the
            // file has it. The parameter is an unsigned char because tolower is undefined for
            // negative values other than EOF.
            std::ranges::transform(tint, tint.begin(), [](unsigned char letter) { return std::tolower(letter); });
            if (tint != "#ffffff" && tint != "#ffffffff") {
                unshown.push_back(fmt::format("tint {}", layer.Member("tintcolor").AsString()));
            }
        }
        if (!unshown.empty()) {
            _unshown.push_back(fmt::format("the {} of \"{}\"", fmt::join(unshown, ", "), name));
        }
    }

    /// The cells by which the tiles of `tileset` in the layer are drawn to the right and up: the offsets of the layer
    /// and its groups, with the tileset's own, when together they come to whole tiles. Otherwise whichever of them is
    /// not whole tiles is noted, and the cells stay where they are.
    std::optional<Vector2Int> Shift(const JsonReader& layer, const std::string& name, const Placement& placement,
                                    const TiledTileset* tileset) {
        const auto cells = [](double pixels, std::int64_t tile) -> std::optional<double> {
            // No offset is whole tiles even when the tile size is unknown; any other needs a size
            // above 0. With tiles of 16 px, 32 px gives 2 cells and 24 px gives nothing, as 1.5 is
            // not whole.
            if (pixels == 0) {
                return 0.0;
            }
            const double count = pixels / static_cast<double>(tile);
            return tile > 0 && count == std::trunc(count) ? std::optional(count) : std::nullopt;
        };
        const double tilesetX = tileset ? tileset->offsetX : 0;
        const double tilesetY = tileset ? tileset->offsetY : 0;
        // The sum is tested first, not its parts: 8 px from the layer and 8 from the tileset make
        // one whole tile of 16, though neither does alone.
        const double pixelsX = placement.offsetX + tilesetX;
        const double pixelsY = placement.offsetY + tilesetY;
        const std::optional<double> columns = cells(pixelsX, _tileWidth);
        const std::optional<double> rows = cells(pixelsY, _tileHeight);
        if (!columns || !rows) {
            // Two whole counts add up to a whole one, so when the sum is not whole, at least one
            // of the two notes applies.
            if (!cells(placement.offsetX, _tileWidth) || !cells(placement.offsetY, _tileHeight)) {
                NoteOnce(fmt::format("the offset ({}, {}) px of \"{}\", which is not whole tiles", placement.offsetX,
                                     placement.offsetY, name));
            }
            // Without a tileset both its offsets are 0 and pass, so the null pointer is not read
            // here.
            if (!cells(tilesetX, _tileWidth) || !cells(tilesetY, _tileHeight)) {
                NoteOnce(fmt::format("the tile offset ({}, {}) px of tileset \"{}\", which is not whole tiles",
                                     tileset->offsetX, tileset->offsetY, tileset->name));
            }
            // Both axes stay, even if one of them came to whole tiles.
            return std::nullopt;
        }
        // Near enough that every cell's place is a whole number however large the layer.
        constexpr double Farthest = 1 << 30;
        // Must come before the casts below, as converting a double beyond the range of int is
        // undefined.
        if (std::abs(*columns) > Farthest || std::abs(*rows) > Farthest) {
            layer.Fail(fmt::format(
                "layer \"{}\" is moved by ({}, {}) px{}, too far to place its cells", name, pixelsX, pixelsY,
                tilesetX != 0 || tilesetY != 0 ? fmt::format(" with the tile offset of tileset \"{}\"", tileset->name)
                                               : ""));
        }
        // Pixels count downward and rows upward, so 32 px down with tiles of 16 gives -2.
        return Vector2Int(static_cast<int>(*columns), -static_cast<int>(*rows));
    }

    /// What the cells cannot show, said once however many layers it concerns.
    void NoteOnce(std::string unshown) {
        // The text itself is the key: a layer that uses several tilesets can come here with the
        // same offset message for each of them.
        if (_noted.insert(unshown).second) {
            _unshown.push_back(std::move(unshown));
        }
    }

    /// Where the editor shows a cell: counted from the top left.
    static std::string CellName(const std::string& layer, std::int64_t index, std::int64_t width) {
        // With a width of 5, index 13 is cell (3, 2).
        return fmt::format("cell ({}, {}) of layer \"{}\"", index % width, index / width, layer);
    }

    [[noreturn]] void FailNoTileset(const JsonReader& data, const std::string& cell, std::uint32_t globalId) const {
        std::vector<std::string> ranges;
        bool standIn = false;
        for (const auto& [firstId, tileset] : _tilesets) {
            ranges.push_back(Range(firstId, tileset));
            standIn = standIn || (tileset.isCollection && tileset.Span() == 0);
        }
        data.Fail(fmt::format("{}: the tile {} is in no tileset ({}){}", cell, globalId,
                              ranges.empty() ? "there are none" : fmt::format("{}", fmt::join(ranges, ", ")),
                              standIn ? "; the editor writes an empty tileset for a file that it cannot find" : ""));
    }

    void ReadTileLayer(const JsonReader& layer, const std::string& name, const Placement& placement) {
        const std::int64_t width = layer.Member("width").AsInteger(1, INT32_MAX);
        const std::int64_t height = layer.Member("height").AsInteger(1, INT32_MAX);
        // Both factors are below 2^31, so the product fits 64 bits. The test comes before the data
        // is read, so a huge claim is refused before its numbers are allocated. Unpainted cells
        // count as well.
        if (width * height > TiledMap::MaxCells - _cells) {
            layer.Fail(fmt::format(
                "layer \"{}\" claims {} x {} cells, {}more than the {} that a map may hold", name, width, height,
                _cells > 0 ? fmt::format("which with the {} of the layers before it is ", _cells) : "",
                TiledMap::MaxCells));
        }
        _cells += width * height;
        const std::vector<std::uint32_t> numbers = ReadTiledLayerData(layer, width, height);
        const JsonReader data = layer.Member("data");

        // Each tileset's tiles go to a map of their own, moved by the tileset's offset too.
        struct Painting {
            PaintedMap map;
            Vector2Int origin;
        };
        std::map<std::uint32_t, Painting> byTileset;
        for (std::int64_t index = 0; index < std::ssize(numbers); ++index) {
            const std::uint32_t number = numbers[index];
            const std::uint32_t globalId = number & GlobalIdMask;
            if (globalId == 0) {
                continue;
            }
            // Counts only when the flag is set, as the increment is skipped otherwise; the first
            // hit also stores its cell for the log.
            if ((number & HexagonalTurnFlag) != 0 && _hexagonalTurns++ == 0) {
                _firstHexagonalTurn = CellName(name, index, width);
            }
            // Finds the first tileset that starts beyond the id; the one before it is the only
            // candidate. With tilesets from 1 and 17, id 20 belongs to the second, as its tile 3.
            const auto after = _tilesets.upper_bound(globalId);
            if (after == _tilesets.begin()) {
                FailNoTileset(data, CellName(name, index, width), globalId);
            }
            const auto& [firstId, tileset] = *std::prev(after);
            const std::int64_t tileId = globalId - firstId;
            // An id in the gap behind a tileset ends here; a tileset without a span is left to
            // Holds.
            if (const auto span = tileset.Span(); span && tileId >= *span) {
                FailNoTileset(data, CellName(name, index, width), globalId);
            }
            if (!tileset.Holds(static_cast<int>(tileId))) {
                data.Fail(fmt::format("{}: tileset \"{}\" of {} tiles has no tile {}", CellName(name, index, width),
                                      tileset.name, tileset.listed.size(), tileId));
            }
            const Tile tile{static_cast<int>(tileId), tileset.brushes.contains(static_cast<int>(tileId))
                                                          ? tileset.brushes.at(static_cast<int>(tileId))
                                                          : 0};
            // The map is made at the first tile from its tileset, so Shift, with its notes and its
            // error, runs once per tileset in this loop. The map's bounds start as the whole
            // layer, unpainted borders included.
            auto painting = byTileset.find(firstId);
            if (painting == byTileset.end()) {
                const Vector2Int origin = Shift(layer, name, placement, &tileset).value_or(Vector2Int(0));
                painting = byTileset
                               .try_emplace(firstId, Painting{PaintedMap(OwnName(layer), tileset.name,
                                                                         Vector2Int(width, height), origin),
                                                              origin})
                               .first;
                painting->second.map.SetGroups(placement.groups);
            }
            // The file's rows run from the top. In a layer of 5 x 4, index 13 is column 3 of row
            // 2, which gives y = 4 - 1 - 2 = 1; an origin of (2, -2) moves it to (5, -1).
            const Vector2Int at = painting->second.origin + Vector2Int(index % width, height - 1 - index / width);
            // Encode refuses ids too large for their bits, such as tile 65536, without knowing the
            // cell; the handler adds it.
            try {
                painting->second.map.SetTileData(at.x, at.y, Orient(tile, number).Encode());
            } catch (const std::out_of_range& error) {
                data.Fail(fmt::format("{}: {}", CellName(name, index, width), error.what()));
            }
        }

        // A layer without any tile still gives a map, with the name of the first tileset or an
        // empty one, so its name, size and groups are kept.
        if (byTileset.empty()) {
            _maps.emplace_back(OwnName(layer), _tilesets.empty() ? "" : _tilesets.begin()->second.name,
                               Vector2Int(width, height),
                               Shift(layer, name, placement, nullptr).value_or(Vector2Int(0)));
            _maps.back().SetGroups(placement.groups);
        }
        // The maps of one layer follow in the order of their tilesets' first ids, not in that of
        // their first cells.
        for (auto& [firstId, painting] : byTileset) {
            _maps.push_back(std::move(painting.map));
        }
    }

    const Tilesets& _tilesets;
    std::vector<PaintedMap>& _maps;
    std::int64_t _tileWidth = 0;   ///< Pixels; 0 when the map does not say.
    std::int64_t _tileHeight = 0;  ///< Pixels; 0 when the map does not say.
    std::int64_t _cells = 0;       ///< Claimed by the tile layers read so far.
    std::vector<std::string> _skipped;
    std::vector<std::string> _hidden;
    std::vector<std::string> _unshown;
    std::set<std::string> _noted;  ///< What `_unshown` holds, to say each once.
    int _hexagonalTurns = 0;
    std::string _firstHexagonalTurn;
};

}  // namespace

TiledMap::TiledMap(const AssetFile& file) {
    try {
        const Json json = ParseJson(file.ReadAll(), file.path);
        const JsonSource source{.file = file.path};
        const JsonReader reader(json, source);
        if (const JsonReader orientation = reader.Member("orientation"); orientation.AsString() != "orthogonal") {
            orientation.Fail(fmt::format("only orthogonal maps are supported, not {}", orientation.AsString()));
        }
        // A map that does not say is taken as fixed in size.
        if (reader.Has("infinite") && reader.Member("infinite").AsBool()) {
            reader.Member("infinite").Fail("only maps of a fixed size are supported");
        }

        const Tilesets tilesets = ReadTilesets(reader);
        LayerReader layers(reader, tilesets, _maps);
        layers.ReadLayers(reader, {});
        // Comes last, so a map that fails to load gives its error without these warnings.
        layers.Report(file.path);
    } catch (const std::bad_alloc&) {
        // Memory that runs out inside a tile layer has already become an error naming that layer;
        // this handles the rest.
        throw ContentError(fmt::format("{}: there is not enough memory to read it", file.path));
    }
}

}  // namespace Engine
