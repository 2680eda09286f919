/*
 * Keeps a grid as two flat lists of numbers: the packed tiles of all cells, and the place where
 * each cell's run of them starts. The constructor packs another grid into this form, and
 * GetTileData unpacks one cell from it. Describe names the stored fields and registers Validate,
 * whose rules are what keeps the reads inside both lists.
 */
#include "Runtime/Map/TileManager/SerializableTileManager.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/Content/Codec.h"
#include "Runtime/Map/Internal/TileData.h"

using namespace Engine;

namespace Zorvane {

void SerializableTileManager::Describe(TypeBuilder<SerializableTileManager>& type) {
    type.Base<ITileManager>()
        .Tag("Zorvane.SerializableTileManager, Zorvane.Extension.Runtime")
        .Field("_width", &SerializableTileManager::_width)
        .Field("_height", &SerializableTileManager::_height)
        .Field("_gridSize", &SerializableTileManager::_gridSize)
        .Field("_startIndexes", &SerializableTileManager::_startIndexes)
        .Field("_tiles", &SerializableTileManager::_tiles)
        .Validate(&SerializableTileManager::Validate);
}

SerializableTileManager::SerializableTileManager(const ITileManager& tileManager)
    : _width(tileManager.Width()), _height(tileManager.Height()), _gridSize(tileManager.GridSize()) {
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            // The start is noted before the cell's tiles are added, so an empty cell shares its
            // start with the next one. Cells with 2, 0 and 1 tiles give the starts 0, 2, 2.
            _startIndexes.push_back(static_cast<int>(_tiles.size()));
            for (const auto& tile : tileManager.GetTileData(x, y)) {
                _tiles.push_back(static_cast<int>(Internal::TileData::ToTile(*tile).Encode()));
            }
        }
    }
}

TileList SerializableTileManager::GetTileData(int x, int y) const {
    const std::size_t cell = CellIndex(x, y);
    // A run ends where the next cell's starts, and the last cell's ends with the list. With the
    // starts 0, 2, 2 and three tiles, cell 1 reads from 2 to 2, which is nothing, and cell 2 reads
    // from 2 to 3, one tile.
    const std::size_t end = cell + 1 < _startIndexes.size() ? _startIndexes[cell + 1] : _tiles.size();
    TileList tiles;
    for (std::size_t index = _startIndexes[cell]; index < end; ++index) {
        tiles.push_back(std::make_shared<Internal::TileData>(Tile::Decode(_tiles[index])));
    }
    return tiles;
}

void SerializableTileManager::ClearTileData(int, int, const ITileData&) {
    throw std::logic_error("Don't change the data this object");
}

void SerializableTileManager::Validate() const {
    // With only one side 0, the other could be any size, and a walk over the grid would take that long.
    if (_width < 0 || _height < 0 || (_width == 0) != (_height == 0) || _gridSize < 0) {
        throw std::invalid_argument("the grid's size is invalid");
    }
    // This keeps every index that CellIndex lets through inside _startIndexes. The product is
    // taken in 64 bits because large sides would overflow an int.
    if (std::ssize(_startIndexes) != std::int64_t{_width} * _height) {
        throw std::invalid_argument("_startIndexes must have one entry for each cell");
    }
    // Starting at 0 and never falling rules out negative starts, and the last start bounds all the
    // others. Equal neighbours are allowed, as they mark empty cells. A grid of 0 x 0 has no start
    // to look at.
    if (!_startIndexes.empty() && (_startIndexes.front() != 0 || !std::ranges::is_sorted(_startIndexes) ||
                                   _startIndexes.back() > std::ssize(_tiles))) {
        throw std::invalid_argument("_startIndexes must rise from 0 and stay inside _tiles");
    }
}

}  // namespace Zorvane
