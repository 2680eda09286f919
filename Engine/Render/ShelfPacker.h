#pragma once

#include <optional>
#include <vector>

#include "Engine/Core/Math.h"

namespace Engine {

/// Places rectangles in a square, on shelves that stack up from its bottom: each goes on the lowest shelf that holds
/// it, unless that wastes more than half of the shelf, and otherwise on a new shelf. Shelves are rounded up to 16
/// pixels, so that pictures of nearly one height share one. The square may grow between calls: what is placed keeps
/// its place.
class ShelfPacker {
public:
    /// The bottom left of a free place of that size in a square of `side` pixels, or none if there is no room.
    std::optional<Vector2Int> Allocate(Vector2Int size, int side);

    /// Pixels from the bottom that the shelves take.
    int Height() const { return _shelves.empty() ? 0 : _shelves.back().y + _shelves.back().height; }
    bool IsEmpty() const { return _shelves.empty(); }
    void Clear() { _shelves.clear(); }

private:
    struct Shelf {
        int y;           ///< Pixels from the bottom.
        int height;      ///< Pixels.
        int filled = 0;  ///< Pixels from the left that are taken.
    };

    std::vector<Shelf> _shelves;
};

}  // namespace Engine
