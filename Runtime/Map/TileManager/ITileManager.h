#pragma once

#include <cstddef>

#include "Runtime/Map/ITileData.h"

namespace Zorvane {

/// The grid of one level: columns 0..Width-1 and rows 0..Height-1, counted upward.
class ITileManager {
public:
    virtual ~ITileManager() = default;

    virtual int Width() const = 0;
    virtual int Height() const = 0;

    /// A cell's size in world units.
    virtual float GridSize() const = 0;

    /// A copy of the cell's list, so that tiles may be cleared while it is walked. The earliest map's come first.
    virtual TileList GetTileData(int x, int y) const = 0;

    /// Removes a tile that has been turned into content.
    virtual void ClearTileData(int x, int y, const ITileData& data) = 0;

protected:
    /// The cell's place when the rows are laid end to end. A cell outside the grid is an error.
    std::size_t CellIndex(int x, int y) const;
};

}  // namespace Zorvane
