#pragma once

#include <vector>

#include "Engine/Core/Type.h"
#include "Runtime/Map/TileManager/ITileManager.h"

namespace Zorvane {

/// The read-only form in which a grid ships inside level data. Process a `MutableTileManager` copy of it.
class SerializableTileManager final : public ITileManager {
public:
    static void Describe(Engine::TypeBuilder<SerializableTileManager>& type);

    SerializableTileManager() = default;

    /// A tile id outside 0..65535 or a brush id outside 0..4095 is an error.
    explicit SerializableTileManager(const ITileManager& tileManager);

    int Width() const override { return _width; }
    int Height() const override { return _height; }
    float GridSize() const override { return _gridSize; }

    /// New objects on every call.
    TileList GetTileData(int x, int y) const override;

    /// Always an error.
    void ClearTileData(int x, int y, const ITileData& data) override;

private:
    void Validate() const;

    int _width = 0;                  ///< Cells.
    int _height = 0;                 ///< Cells.
    float _gridSize = 0;             ///< World units for each cell.
    std::vector<int> _startIndexes;  ///< For each cell, lowest row first, where its tiles start in `_tiles`.
    std::vector<int> _tiles;         ///< Packed as `Engine::Tile::Encode` does.
};

}  // namespace Zorvane
