#pragma once

#include <functional>
#include <vector>

#include "Engine/Core/Math.h"
#include "Runtime/Map/TileManager/ITileManager.h"

namespace Zorvane {

/// A copy of a grid from which tiles can be cleared: how a stored grid is processed.
class MutableTileManager : public ITileManager {
public:
    explicit MutableTileManager(const ITileManager& tileManager);

    int Width() const override { return _size.x; }
    int Height() const override { return _size.y; }
    float GridSize() const override { return _gridSize; }
    TileList GetTileData(int x, int y) const override;
    void ClearTileData(int x, int y, const ITileData& data) override;

protected:
    MutableTileManager() = default;

    void Fill(Engine::Vector2Int size, float gridSize, const std::function<TileList(int x, int y)>& readCell);

private:
    std::vector<TileList> _tiles;
    Engine::Vector2Int _size{0};  ///< Cells.
    float _gridSize = 0;          ///< World units for each cell.
};

}  // namespace Zorvane
