#include "Engine/TileMap/TiledMap.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>

#include "Engine/Content/Codec.h"

namespace Engine {
namespace {

// The top four bits of a cell's number are flags; the rest is the tile's number across all tilesets, or 0 for none.
constexpr std::uint32_t HorizontalFlag = 1u << 31;
constexpr std::uint32_t VerticalFlag = 1u << 30;
constexpr std::uint32_t DiagonalFlag = 1u << 29;
constexpr std::uint32_t GlobalIdMask = (1u << 28) - 1;

struct Tileset {
    std::string name;
    std::map<int, int> brushes;  ///< By tile id.
};

/// By the global id of their first tile.
using Tilesets = std::map<std::uint32_t, Tileset>;

void ForEachIn(const JsonReader& object, std::string_view list, const std::function<void(const JsonReader&)>& action) {
    if (object.Has(list)) {
        object.Member(list).ForEachElement(action);
    }
}

Tileset ReadTileset(const JsonReader& reader) {
    Tileset tileset{.name = reader.Member("name").AsString()};
    ForEachIn(reader, "tiles", [&](const JsonReader& tile) {
        ForEachIn(tile, "properties", [&](const JsonReader& property) {
            if (property.Member("name").AsString() == "brush") {
                tileset.brushes[ReadValue<int>(tile.Member("id"))] =
                    static_cast<int>(property.Member("value").AsInteger(0, Tile::MaxBrushId));
            }
        });
    });
    return tileset;
}

Tileset LoadTileset(const JsonReader& link) {
    const auto path = std::filesystem::path(link.Source().file).parent_path() / link.AsString();
    if (path.extension() == ".tsx") {
        link.Fail("only JSON tilesets are supported");
    }
    AssetFile file;
    link.Blame([&] { file = Resources::Find(path.string()); });
    const Json json = ParseJson(file.ReadAll(), file.path);
    const JsonSource source{.file = file.path};
    return ReadTileset(JsonReader(json, source));
}

/// The file mirrors a tile along its diagonal and then flips it; a `Tile` is flipped and then turned.
Tile Orient(Tile tile, std::uint32_t flags) {
    const bool horizontal = (flags & HorizontalFlag) != 0;
    const bool vertical = (flags & VerticalFlag) != 0;
    tile.isRotated = (flags & DiagonalFlag) != 0;
    tile.isFlippedX = tile.isRotated ? vertical : horizontal;
    tile.isFlippedY = tile.isRotated ? !horizontal : vertical;
    return tile;
}

Vector2Int ReadLayerSize(const JsonReader& layer) {
    if (layer.Has("encoding") && layer.Member("encoding").AsString() != "csv") {
        layer.Member("encoding").Fail("only the CSV layer format is supported");
    }
    const std::int64_t width = layer.Member("width").AsInteger(1, INT32_MAX);
    const std::int64_t height = layer.Member("height").AsInteger(1, INT32_MAX);
    if (std::cmp_not_equal(layer.Member("data").Size(), width * height)) {
        layer.Member("data").Fail(fmt::format("expected {} x {} cells", width, height));
    }
    return {width, height};
}

void ReadTileLayer(const JsonReader& layer, const Tilesets& tilesets, std::vector<PaintedMap>& maps) {
    const std::string& name = layer.Member("name").AsString();
    const Vector2Int size = ReadLayerSize(layer);
    std::map<std::uint32_t, PaintedMap> byTileset;
    int index = 0;
    layer.Member("data").ForEachElement([&](const JsonReader& cell) {
        const Vector2Int at(index % size.x, size.y - 1 - index / size.x);
        ++index;
        const auto number = ReadValue<std::uint32_t>(cell);
        const std::uint32_t globalId = number & GlobalIdMask;
        if (globalId == 0) {
            return;
        }
        const auto after = tilesets.upper_bound(globalId);
        if (after == tilesets.begin()) {
            cell.Fail("the tile is in no tileset");
        }
        const auto& [firstId, tileset] = *std::prev(after);
        const int tileId = static_cast<int>(globalId - firstId);
        const Tile tile{tileId, tileset.brushes.contains(tileId) ? tileset.brushes.at(tileId) : 0};
        PaintedMap& map = byTileset.try_emplace(firstId, name, tileset.name, size).first->second;
        cell.Blame([&] { map.SetTileData(at.x, at.y, Orient(tile, number).Encode()); });
    });

    if (byTileset.empty()) {
        maps.emplace_back(name, tilesets.empty() ? "" : tilesets.begin()->second.name, size);
    }
    for (auto& [firstId, map] : byTileset) {
        maps.push_back(std::move(map));
    }
}

void ReadLayers(const JsonReader& group, const Tilesets& tilesets, std::vector<PaintedMap>& maps) {
    group.Member("layers").ForEachElement([&](const JsonReader& layer) {
        const std::string& type = layer.Member("type").AsString();
        if (type == "tilelayer") {
            ReadTileLayer(layer, tilesets, maps);
        } else if (type == "group") {
            ReadLayers(layer, tilesets, maps);
        }
    });
}

}  // namespace

TiledMap::TiledMap(const AssetFile& file) {
    const Json json = ParseJson(file.ReadAll(), file.path);
    const JsonSource source{.file = file.path};
    const JsonReader reader(json, source);
    if (const JsonReader orientation = reader.Member("orientation"); orientation.AsString() != "orthogonal") {
        orientation.Fail(fmt::format("only orthogonal maps are supported, not {}", orientation.AsString()));
    }
    if (reader.Has("infinite") && reader.Member("infinite").AsBool()) {
        reader.Member("infinite").Fail("only maps of a fixed size are supported");
    }

    Tilesets tilesets;
    ForEachIn(reader, "tilesets", [&](const JsonReader& entry) {
        tilesets[ReadValue<std::uint32_t>(entry.Member("firstgid"))] =
            entry.Has("source") ? LoadTileset(entry.Member("source")) : ReadTileset(entry);
    });
    ReadLayers(reader, tilesets, _maps);
}

}  // namespace Engine
