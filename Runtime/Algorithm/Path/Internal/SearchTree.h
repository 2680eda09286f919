#pragma once

#include <cstdint>
#include <limits>
#include <optional>

#include "Runtime/Algorithm/IMatrix.h"
#include "Runtime/Algorithm/Path/IPathFinder.h"
#include "Runtime/Utility/Internal/CellMap.h"

namespace Zorvane::Internal {

/// Where a cell is entered from: another cell, or straight from the source point.
struct PathParent {
    bool fromSource = false;
    Engine::Vector2Int cell{0};  ///< Cells.
};

/// A way to reach a cell.
struct PathStep {
    /// Cost units, in which a step is 1; the greatest float before any way is found.
    float cost = std::numeric_limits<float>::max();
    PathParent parent;
};

/// The cells that a search has met, each with the best way to it so far.
class SearchTree {
public:
    struct Node {
        PathStep step;
        Engine::Vector2Int offeredBy{0};  ///< Cells: the cell whose expansion gave it its step.
        bool isSeed = false;              ///< Next to the source point, and still entered from it.
        bool isClosed = false;            ///< Its step is final.
        bool isDestination = false;
    };

    /// Forgets every cell but the passable one whose very centre is `source`, which it answers, closed at no cost.
    std::optional<Engine::Vector2Int> Restart(const IMatrix& matrix, int mask, Engine::Vector2 source);

    Engine::Vector2 Source() const { return _source; }
    Node& operator[](Engine::Vector2Int cell) { return _nodes[cell]; }

    bool IsClosed(Engine::Vector2Int cell) const {
        const Node* node = _nodes.find(cell);
        return node && node->isClosed;
    }

    bool IsDestination(Engine::Vector2Int cell) const {
        const Node* node = _nodes.find(cell);
        return node && node->isDestination;
    }

    /// A cell to which no way has been found is an error.
    const Node& At(Engine::Vector2Int cell) const;
    float GetCost(Engine::Vector2Int cell) const { return At(cell).step.cost; }

    /// None unless the cell is closed.
    PathTrace Trace(Engine::Vector2Int cell) const;

private:
    Engine::Vector2 _source{0};       ///< Cell units.
    Engine::Vector2Int _gridSize{0};  ///< Cells.
    CellMap<Node> _nodes;
};

}  // namespace Zorvane::Internal
