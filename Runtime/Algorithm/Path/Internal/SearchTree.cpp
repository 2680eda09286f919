#include "Runtime/Algorithm/Path/Internal/SearchTree.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "Runtime/Algorithm/PathUtils.h"

using namespace Engine;

namespace Zorvane::Internal {

std::optional<Vector2Int> SearchTree::Restart(const IMatrix& matrix, int mask, Vector2 source) {
    const Vector2Int cell = PathUtils::FloorToCell(source);
    _source = source;
    if (const Vector2Int gridSize(matrix.Width(), matrix.Height()); gridSize != _gridSize) {
        _gridSize = gridSize;
        const auto width = static_cast<std::uint32_t>(std::max(gridSize.x, 0));
        const auto rows = width == 0 ? 0 : std::min<std::size_t>(std::max(gridSize.y, 0), MaxHeldCells / width);
        _heldSize = {rows == 0 ? 0 : width, rows};
        _slots.assign(std::size_t{_heldSize.x} * _heldSize.y, {});
        _generation = 0;
    }
    _outside.clear();
    if (++_generation == 0) {
        std::ranges::fill(_slots, Slot{});
        _generation = 1;
    }

    if (Vector2(cell) != source || !matrix.GetCost(cell, mask).passable) {
        return std::nullopt;
    }
    (*this)[cell] = {.step = {0, {.fromSource = true}}, .isClosed = true};
    return cell;
}

const SearchTree::Node& SearchTree::At(Vector2Int cell) const {
    const Node* node = Find(cell);
    if (!node || node->step.cost == PathStep().cost) {
        throw std::out_of_range(fmt::format("The search did not reach the cell ({}, {})", cell.x, cell.y));
    }
    return *node;
}

PathTrace SearchTree::Trace(Vector2Int cell) const {
    if (!IsClosed(cell)) {
        return std::nullopt;
    }
    std::vector<Vector2> points;
    for (PathParent at{.cell = cell}; !at.fromSource; at = At(at.cell).step.parent) {
        points.push_back(at.cell);
    }
    if (points.back() != _source) {
        points.push_back(_source);
    }
    std::ranges::reverse(points);
    return points;
}

}  // namespace Zorvane::Internal
