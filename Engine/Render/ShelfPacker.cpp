/*
 * Puts a rectangle on the lowest shelf with room or opens a new shelf on top; the result is its
 * bottom left corner.
 */
#include "Engine/Render/ShelfPacker.h"

#include <utility>

namespace Engine {

std::optional<Vector2Int> ShelfPacker::Allocate(Vector2Int size, int side) {
    Shelf* best = nullptr;
    for (Shelf& shelf : _shelves) {
        if (shelf.height >= size.y && shelf.filled + size.x <= side && (!best || shelf.height < best->height)) {
            best = &shelf;
        }
    }
    const int top = Height();
    const int height = (size.y + 15) / 16 * 16;
    // For a height of 16, a shelf of 48 is too wasteful, but it still serves when no new shelf
    // fits.
    if ((!best || best->height > 2 * height) && top + height <= side && size.x <= side) {
        best = &_shelves.emplace_back(Shelf{top, height});
    }
    if (!best) {
        return std::nullopt;
    }
    return Vector2Int(std::exchange(best->filled, best->filled + size.x), best->y);
}

}  // namespace Engine
