#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "Runtime/Algorithm/IMatrix.h"
#include "Runtime/Algorithm/Path/IPathFinder.h"
#include "Runtime/Utility/Internal/Vector2IntMatrixComparer.h"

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
        int queueIndex = -1;  ///< Where it waits in a search's queue; negative when it does not.
    };

    /// Forgets every cell but the passable one whose very centre is `source`, which it answers, closed at no cost.
    std::optional<Engine::Vector2Int> Restart(const IMatrix& matrix, int mask, Engine::Vector2 source);

    Engine::Vector2 Source() const { return _source; }

    /// Makes the cell's node when the search has not met it yet. Nodes never move until the next restart.
    Node& operator[](Engine::Vector2Int cell) {
        Slot* slot = FindSlot(cell);
        if (!slot) [[unlikely]] {
            return _outside[cell];
        }
        if (slot->generation != _generation) {
            *slot = {_generation, Node{}};
        }
        return slot->node;
    }

    /// Null when the search has not met the cell.
    const Node* Find(Engine::Vector2Int cell) const {
        if (const Slot* slot = FindSlot(cell)) [[likely]] {
            return slot->generation == _generation ? &slot->node : nullptr;
        }
        const auto found = _outside.find(cell);
        return found == _outside.end() ? nullptr : &found->second;
    }

    Node* Find(Engine::Vector2Int cell) { return const_cast<Node*>(std::as_const(*this).Find(cell)); }

    bool IsClosed(Engine::Vector2Int cell) const {
        const Node* node = Find(cell);
        return node && node->isClosed;
    }

    bool IsDestination(Engine::Vector2Int cell) const {
        const Node* node = Find(cell);
        return node && node->isDestination;
    }

    /// A cell to which no way has been found is an error.
    const Node& At(Engine::Vector2Int cell) const;
    float GetCost(Engine::Vector2Int cell) const { return At(cell).step.cost; }

    /// None unless the cell is closed.
    PathTrace Trace(Engine::Vector2Int cell) const;

private:
    /// Bounds the memory of the nodes held in place: the rows past it go to `_outside`, like the cells off the grid.
    static constexpr std::size_t MaxHeldCells = std::size_t{1} << 22;

    struct Slot {
        std::uint32_t generation = 0;  ///< The node counts only while this is the tree's.
        Node node;
    };

    /// Null for a cell whose node is not held in place.
    const Slot* FindSlot(Engine::Vector2Int cell) const {
        const auto x = static_cast<std::uint32_t>(cell.x);
        const auto y = static_cast<std::uint32_t>(cell.y);
        if (x >= _heldSize.x || y >= _heldSize.y) [[unlikely]] {
            return nullptr;
        }
        return &_slots[x + std::size_t{y} * _heldSize.x];
    }

    Slot* FindSlot(Engine::Vector2Int cell) { return const_cast<Slot*>(std::as_const(*this).FindSlot(cell)); }

    Engine::Vector2 _source{0};       ///< Cell units.
    Engine::Vector2Int _gridSize{0};  ///< Cells.
    glm::uvec2 _heldSize{0};          ///< Cells: the columns and rows held in `_slots`.
    std::uint32_t _generation = 1;    ///< Goes up at each restart, which forgets every node at once.
    std::vector<Slot> _slots;         ///< Row by row, over `_heldSize`.
    SparseCellMap<Node> _outside;
};

}  // namespace Zorvane::Internal
