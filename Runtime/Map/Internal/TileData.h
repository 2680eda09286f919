#pragma once

#include <cstdint>

#include "Engine/TileMap/PaintedMap.h"
#include "Runtime/Map/ITileData.h"

namespace Zorvane::Internal {

class TileData final : public ITileData {
public:
    explicit TileData(const Engine::Tile& tile) : _tile(tile) {}

    /// A painted map's cell. An empty one has the ids -1 and no other flag.
    TileData(std::uint32_t raw, int tilesetOffset);

    /// The record that packs any tile into a raw value.
    static Engine::Tile ToTile(const ITileData& data);

    int TileId() const override { return _tile.tileId; }
    int BrushId() const override { return _tile.brushId; }
    bool IsEmpty() const override { return _tile.isEmpty; }
    bool IsFlippedX() const override { return _tile.isFlippedX; }
    bool IsFlippedY() const override { return _tile.isFlippedY; }
    bool IsRotated() const override { return _tile.isRotated; }

private:
    Engine::Tile _tile;
};

}  // namespace Zorvane::Internal
