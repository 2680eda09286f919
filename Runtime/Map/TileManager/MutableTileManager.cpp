/*
 * Copies a grid cell by cell into its own tile lists, so that tiles can be cleared while the
 * source keeps its lists. Fill lays the lists down in the order that CellIndex counts, and reading
 * and clearing then find a cell by that index.
 */
#include "Runtime/Map/TileManager/MutableTileManager.h"

#include <algorithm>

namespace Zorvane {

MutableTileManager::MutableTileManager(const ITileManager& tileManager) {
    Fill({tileManager.Width(), tileManager.Height()}, tileManager.GridSize(),
         [&](int x, int y) { return tileManager.GetTileData(x, y); });
}

TileList MutableTileManager::GetTileData(int x, int y) const {
    return _tiles[CellIndex(x, y)];
}

void MutableTileManager::ClearTileData(int x, int y, const ITileData& data) {
    TileList& tiles = _tiles[CellIndex(x, y)];
    // Tiles are matched by address, not by value: the caller must pass an object from this grid's
    // lists, as an equal copy removes nothing.
    const auto found = std::ranges::find_if(tiles, [&](const auto& tile) { return tile.get() == &data; });
    if (found != tiles.end()) {
        tiles.erase(found);
    }
}

void MutableTileManager::Fill(Engine::Vector2Int size, float gridSize,
                              const std::function<TileList(int x, int y)>& readCell) {
    _size = size;
    _gridSize = gridSize;
    // x must be the inner loop to match CellIndex. The lists are appended, so this needs an empty
    // grid to start from.
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            _tiles.push_back(readCell(x, y));
        }
    }
}

}  // namespace Zorvane
