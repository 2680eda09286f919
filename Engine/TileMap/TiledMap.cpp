#include "Engine/TileMap/TiledMap.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>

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
constexpr std::uint32_t GlobalIdMask = (1u << 28) - 1;

/// By the global id of their first tile.
using Tilesets = std::map<std::uint32_t, TiledTileset>;

/// The file mirrors a tile along its diagonal and then flips it; a `Tile` is flipped and then turned.
Tile Orient(Tile tile, std::uint32_t flags) {
    const bool horizontal = (flags & HorizontalFlag) != 0;
    const bool vertical = (flags & VerticalFlag) != 0;
    tile.isRotated = (flags & DiagonalFlag) != 0;
    tile.isFlippedX = tile.isRotated ? vertical : horizontal;
    tile.isFlippedY = tile.isRotated ? !horizontal : vertical;
    return tile;
}

/// Where the editor shows a cell: counted from the top left.
std::string CellName(const std::string& layer, std::int64_t index, std::int64_t width) {
    return fmt::format("cell ({}, {}) of layer \"{}\"", index % width, index / width, layer);
}

void ReadTileLayer(const JsonReader& layer, const Tilesets& tilesets, std::vector<PaintedMap>& maps) {
    const std::string& name = layer.Member("name").AsString();
    const std::int64_t width = layer.Member("width").AsInteger(1, INT32_MAX);
    const std::int64_t height = layer.Member("height").AsInteger(1, INT32_MAX);
    const std::vector<std::uint32_t> numbers = ReadTiledLayerData(layer, width, height);
    const JsonReader data = layer.Member("data");

    std::map<std::uint32_t, PaintedMap> byTileset;
    for (std::int64_t index = 0; index < std::ssize(numbers); ++index) {
        const std::uint32_t number = numbers[index];
        const std::uint32_t globalId = number & GlobalIdMask;
        if (globalId == 0) {
            continue;
        }
        const auto after = tilesets.upper_bound(globalId);
        if (after == tilesets.begin()) {
            data.Fail(fmt::format("{}: the tile {} is in no tileset", CellName(name, index, width), globalId));
        }
        const auto& [firstId, tileset] = *std::prev(after);
        const auto tileId = static_cast<int>(globalId - firstId);
        if (!tileset.Holds(tileId)) {
            const std::size_t count = tileset.isCollection ? tileset.listed.size() : *tileset.tileCount;
            data.Fail(fmt::format(
                "{}: tileset \"{}\" of {} tiles has no tile {}{}", CellName(name, index, width), tileset.name, count,
                tileId, count == 0 ? " (the editor writes an empty tileset for a file that it cannot find)" : ""));
        }
        const Tile tile{tileId, tileset.brushes.contains(tileId) ? tileset.brushes.at(tileId) : 0};
        const Vector2Int at(index % width, height - 1 - index / width);
        PaintedMap& map = byTileset.try_emplace(firstId, name, tileset.name, Vector2Int(width, height)).first->second;
        try {
            map.SetTileData(at.x, at.y, Orient(tile, number).Encode());
        } catch (const std::out_of_range& error) {
            data.Fail(fmt::format("{}: {}", CellName(name, index, width), error.what()));
        }
    }

    if (byTileset.empty()) {
        maps.emplace_back(name, tilesets.empty() ? "" : tilesets.begin()->second.name, Vector2Int(width, height));
    }
    for (auto& [firstId, map] : byTileset) {
        maps.push_back(std::move(map));
    }
}

/// Adds the layers that hold no tiles to `skipped`.
void ReadLayers(const JsonReader& group, const Tilesets& tilesets, std::vector<PaintedMap>& maps,
                std::vector<std::string>& skipped) {
    group.Member("layers").ForEachElement([&](const JsonReader& layer) {
        const std::string& type = layer.Member("type").AsString();
        if (type == "tilelayer") {
            ReadTileLayer(layer, tilesets, maps);
        } else if (type == "group") {
            ReadLayers(layer, tilesets, maps, skipped);
        } else {
            skipped.push_back(fmt::format("\"{}\" ({})", layer.Member("name").AsString(), type));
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
    if (reader.Has("tilesets")) {
        reader.Member("tilesets").ForEachElement([&](const JsonReader& entry) {
            tilesets[ReadValue<std::uint32_t>(entry.Member("firstgid"))] = TiledTileset::Read(entry);
        });
    }
    std::vector<std::string> skipped;
    ReadLayers(reader, tilesets, _maps, skipped);
    if (!skipped.empty()) {
        Log::Warning("{}: only tile layers are read, so these were skipped: {}", file.path, fmt::join(skipped, ", "));
    }
}

}  // namespace Engine
