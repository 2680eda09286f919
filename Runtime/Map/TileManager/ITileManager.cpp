/*
 * Turns a column and a row into one index, with the rows laid end to end, after refusing cells
 * outside the grid.
 */
#include "Runtime/Map/TileManager/ITileManager.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Zorvane {

std::size_t ITileManager::CellIndex(int x, int y) const {
    if (x < 0 || x >= Width() || y < 0 || y >= Height()) {
        throw std::out_of_range(fmt::format("The cell ({}, {}) is outside the {} x {} grid", x, y, Width(), Height()));
    }
    // On a grid 5 wide, cell (2, 3) comes to 2 + 3 * 5 = 17. The cast widens y first, so that the
    // product can't overflow an int.
    return x + static_cast<std::size_t>(y) * Width();
}

}  // namespace Zorvane
