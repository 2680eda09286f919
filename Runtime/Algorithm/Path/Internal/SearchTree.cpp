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
        _nodes = CellMap<Node>(gridSize);
    }
    _nodes.clear();

    if (Vector2(cell) != source || !matrix.GetCost(cell, mask).passable) {
        return std::nullopt;
    }
    _nodes[cell] = {.step = {0, {.fromSource = true}}, .isClosed = true};
    return cell;
}

const SearchTree::Node& SearchTree::At(Vector2Int cell) const {
    const Node* node = _nodes.find(cell);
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
