/*
 * Keeps the bookkeeping of one search at a time: a restart forgets the cells of the last one,
 * later meetings add nodes, and a trace follows parents back from a closed cell to the source.
 * Cells within the held rows live in an array by position, and others in a side list whose indices
 * follow on from it.
 */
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
        // With a width of 4096 the limit leaves 1024 rows in place; a grid 2000 rows high has the
        // rest met through `MeetOutside`.
        const auto rows = width == 0 ? 0 : std::min<std::size_t>(std::max(gridSize.y, 0), MaxHeldCells / width);
        _heldSize = {rows == 0 ? 0 : width, rows};
        _heldCount = _heldSize.x * _heldSize.y;
        _nodes.assign(_heldCount, {});
        _offeredBy.assign(_heldCount, 0);
    }
    _outsideIndices.clear();
    _outside.clear();
    _generation += AllMarks + 1;
    // Once the counter wraps to zero, marks left by old searches could match a new generation, so
    // the nodes are wiped and counting starts over.
    if (_generation == 0) {
        std::ranges::fill(_nodes, Node{});
        _generation = AllMarks + 1;
    }

    if (Vector2(cell) != source || !matrix.GetCost(cell, mask).passable) {
        return std::nullopt;
    }
    const Index node = Meet(cell);
    SetStep(node, {0, {.fromSource = true}});
    Set(node, Closed);
    return cell;
}

SearchTree::Index SearchTree::MeetOutside(Vector2Int cell) {
    const auto [found, isNew] = _outsideIndices.try_emplace(cell, _heldCount + static_cast<Index>(_outside.size()));
    if (isNew) {
        _outside.push_back({.node = {_generation, PathStep().cost, 0, -1}, .cell = cell});
    }
    return found->second;
}

SearchTree::Index SearchTree::At(Vector2Int cell) const {
    const auto node = Find(cell);
    if (!node || CostOf(*node) == PathStep().cost) {
        throw std::out_of_range(fmt::format("The search did not reach the cell ({}, {})", cell.x, cell.y));
    }
    return *node;
}

PathTrace SearchTree::Trace(Vector2Int cell) const {
    if (!IsClosed(cell)) {
        return std::nullopt;
    }
    std::vector<Vector2> points;
    for (PathParent at{.cell = cell}; !at.fromSource; at = ParentOf(At(at.cell))) {
        points.push_back(at.cell);
    }
    // A source on a cell's centre is already the last point gathered, and is not repeated.
    if (points.back() != _source) {
        points.push_back(_source);
    }
    std::ranges::reverse(points);
    return points;
}

}  // namespace Zorvane::Internal
