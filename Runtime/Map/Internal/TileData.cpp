#include "Runtime/Map/Internal/TileData.h"

#include <limits>
#include <stdexcept>

using namespace Engine;

namespace Zorvane::Internal {

TileData::TileData(std::uint32_t raw, int tilesetOffset) : _tile(Tile::Decode(raw)) {
    if (_tile.isEmpty) {
        _tile = {.tileId = -1, .brushId = -1, .isEmpty = true};
    } else if (tilesetOffset > std::numeric_limits<int>::max() - _tile.tileId) {
        throw std::out_of_range("The tileset offset is too large");
    } else {
        _tile.tileId += tilesetOffset;
    }
}

Tile TileData::ToTile(const ITileData& data) {
    return {data.TileId(), data.BrushId(), data.IsEmpty(), data.IsFlippedX(), data.IsFlippedY(), data.IsRotated()};
}

}  // namespace Zorvane::Internal
