/*
 * Packs tiles into 32-bit words and keeps a sparse map of them, with bounds that follow the
 * painting. Painting a cell widens the bounds through Include, while erasing one shrinks them only
 * with auto shrink on. Trim rebuilds them by including each stored cell again, starting from an
 * empty range.
 */
#include "Engine/TileMap/PaintedMap.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Engine {
namespace {

constexpr int BrushShift = 16;
constexpr std::uint32_t EmptyBit = 1u << 28;
constexpr std::uint32_t FlippedXBit = 1u << 29;
constexpr std::uint32_t FlippedYBit = 1u << 30;
constexpr std::uint32_t RotatedBit = 1u << 31;

std::uint32_t CheckedId(const char* kind, int id, int highest) {
    if (id < 0 || id > highest) {
        throw std::out_of_range(fmt::format("The {} id {} is outside 0..{}", kind, id, highest));
    }
    return id;
}

}  // namespace

std::uint32_t Tile::Encode() const {
    // The shift binds tighter than the joining, so only the brush id is moved: tile 5 with brush 3
    // gives 0x30005.
    return CheckedId("tile", tileId, MaxTileId) | CheckedId("brush", brushId, MaxBrushId) << BrushShift |
           (isEmpty ? EmptyBit : 0) | (isFlippedX ? FlippedXBit : 0) | (isFlippedY ? FlippedYBit : 0) |
           (isRotated ? RotatedBit : 0);
}

Tile Tile::Decode(std::uint32_t raw) {
    return {.tileId = static_cast<int>(raw & MaxTileId),
            .brushId = static_cast<int>(raw >> BrushShift & MaxBrushId),
            .isEmpty = (raw & EmptyBit) != 0,
            .isFlippedX = (raw & FlippedXBit) != 0,
            .isFlippedY = (raw & FlippedYBit) != 0,
            .isRotated = (raw & RotatedBit) != 0};
}

PaintedMap::PaintedMap(std::string name, std::string tileset, Vector2Int size, Vector2Int origin)
    : _name(std::move(name)), _tileset(std::move(tileset)), _min(origin), _max(origin + size - 1) {}

std::uint32_t PaintedMap::GetTileData(int x, int y) const {
    const auto found = _cells.find({x, y});
    return found == _cells.end() ? Tile::None : found->second;
}

void PaintedMap::SetTileData(int x, int y, std::uint32_t raw) {
    // Any word with the empty bit erases, not only None, so no stored cell reads as empty.
    if (!Tile::Decode(raw).isEmpty) {
        _cells[{x, y}] = raw;
        Include({x, y});
    } else if (_cells.erase({x, y}) > 0 && _autoShrink) {
        Trim();
    }
}

void PaintedMap::Trim() {
    _min = Vector2Int(0);
    // A maximum below the minimum marks the bounds as empty, so the first Include replaces them
    // instead of stretching them from cell (0, 0).
    _max = Vector2Int(-1);
    for (const auto& [cell, raw] : _cells) {
        Include({cell.first, cell.second});
    }
}

void PaintedMap::Include(Vector2Int cell) {
    const bool first = _max.x < _min.x || _max.y < _min.y;
    _min = first ? cell : glm::min(_min, cell);
    _max = first ? cell : glm::max(_max, cell);
}

}  // namespace Engine
