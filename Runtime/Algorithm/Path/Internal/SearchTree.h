#pragma once

#include <cstdint>
#include <deque>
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
///
/// A search reads a node at every meeting: a node is kept small, so that those of a large search fit the processor's
/// caches, and it names its parent by the parent's node.
class SearchTree {
public:
    /// A node, from meeting its cell until the next restart.
    using Index = std::uint32_t;

    enum Mark : std::uint32_t {
        Seed = 1,         ///< Next to the source point, and still entered from it.
        Closed = 2,       ///< Its step is final.
        Destination = 4,  ///< One of the cells that the search is for.
    };

    /// Forgets every cell but the passable one whose very centre is `source`, which it answers, closed at no cost.
    std::optional<Engine::Vector2Int> Restart(const IMatrix& matrix, int mask, Engine::Vector2 source);

    Engine::Vector2 Source() const { return _source; }

    /// Makes the cell's node, with no way to it, when the search has not met the cell yet.
    Index Meet(Engine::Vector2Int cell) {
        const Index index = HeldIndex(cell);
        if (index == NotHeld) [[unlikely]] {
            return MeetOutside(cell);
        }
        return MeetHeld(index);
    }

    /// Whether it holds the nodes of every cell of a grid of that size in place, at x + y * width.
    bool HoldsWhole(Engine::Vector2Int gridSize) const { return Engine::Vector2Int(_heldSize) == gridSize; }

    /// The same as `Meet` for the cell at x + y * width, on a grid that it holds whole.
    Index MeetHeld(Index index) {
        Node& node = _nodes[index];
        if ((node.marks & ~AllMarks) != _generation) {
            node = {_generation, PathStep().cost, 0, -1};
        }
        return index;
    }

    /// None when the search has not met the cell.
    std::optional<Index> Find(Engine::Vector2Int cell) const {
        if (const Index index = HeldIndex(cell); index != NotHeld) [[likely]] {
            if ((_nodes[index].marks & ~AllMarks) == _generation) {
                return index;
            }
            return std::nullopt;
        }
        const auto found = _outsideIndices.find(cell);
        return found == _outsideIndices.end() ? std::nullopt : std::optional(found->second);
    }

    bool Has(Index node, Mark mark) const { return (NodeOf(node).marks & mark) != 0; }
    void Set(Index node, Mark mark) { NodeOf(node).marks |= mark; }
    void Clear(Index node, Mark mark) { NodeOf(node).marks &= ~mark; }

    float CostOf(Index node) const { return NodeOf(node).cost; }

    PathParent ParentOf(Index index) const {
        const Node& node = NodeOf(index);
        if (node.marks & FromSource) {
            return {.fromSource = true};
        }
        return {.cell = CellOf(node.parent)};
    }

    PathStep StepOf(Index node) const { return {CostOf(node), ParentOf(node)}; }

    /// A parent off the source point must be a cell that the search has met.
    void SetStep(Index index, PathStep step) {
        Node& node = NodeOf(index);
        node.cost = step.cost;
        if (step.parent.fromSource) {
            node.marks |= FromSource;
        } else {
            node.marks &= ~FromSource;
            const Index parent = HeldIndex(step.parent.cell);
            node.parent = parent != NotHeld ? parent : MeetOutside(step.parent.cell);
        }
    }

    /// The cell whose expansion gave the node its step; only searches that ask for it need to keep it.
    Engine::Vector2Int OfferedBy(Index node) const {
        return CellOf(node < _heldCount ? _offeredBy[node] : _outside[node - _heldCount].offeredBy);
    }
    void SetOfferedBy(Index node, Engine::Vector2Int cell) {
        const Index held = HeldIndex(cell);
        const Index by = held != NotHeld ? held : MeetOutside(cell);
        (node < _heldCount ? _offeredBy[node] : _outside[node - _heldCount].offeredBy) = by;
    }

    /// Where the node waits in a search's queue, while it does. The node keeps its place until the next restart.
    int& QueueIndex(Index node) { return NodeOf(node).queueIndex; }

    bool IsClosed(Engine::Vector2Int cell) const {
        const auto node = Find(cell);
        return node && Has(*node, Closed);
    }

    bool IsDestination(Engine::Vector2Int cell) const {
        const auto node = Find(cell);
        return node && Has(*node, Destination);
    }

    /// A cell to which no way has been found is an error.
    Index At(Engine::Vector2Int cell) const;
    float GetCost(Engine::Vector2Int cell) const { return CostOf(At(cell)); }

    /// None unless the cell is closed.
    PathTrace Trace(Engine::Vector2Int cell) const;

private:
    /// Bounds the memory of the nodes held in place: the rows past it are kept apart, like the cells off the grid.
    static constexpr std::size_t MaxHeldCells = std::size_t{1} << 22;
    static constexpr Index NotHeld = std::numeric_limits<Index>::max();
    static constexpr std::uint32_t FromSource = 8;  ///< Entered straight from the source point.
    static constexpr std::uint32_t AllMarks = 15;

    struct Node {
        std::uint32_t marks = 0;       ///< The tree's generation when met, with the marks in the low bits.
        float cost = PathStep().cost;  ///< Cost units, as in `PathStep`.
        Index parent = 0;              ///< Unless entered from the source point.
        int queueIndex = -1;           ///< Where it waits in a search's queue, while it does.
    };

    struct OutsideNode {
        Node node;
        Engine::Vector2Int cell{0};  ///< Cells.
        Index offeredBy = 0;
    };

    /// `NotHeld` for a cell whose node is not held in place.
    Index HeldIndex(Engine::Vector2Int cell) const {
        const auto x = static_cast<std::uint32_t>(cell.x);
        const auto y = static_cast<std::uint32_t>(cell.y);
        if (x >= _heldSize.x || y >= _heldSize.y) [[unlikely]] {
            return NotHeld;
        }
        return x + y * _heldSize.x;
    }

    Engine::Vector2Int CellOf(Index node) const {
        if (node < _heldCount) [[likely]] {
            return {node % _heldSize.x, node / _heldSize.x};
        }
        return _outside[node - _heldCount].cell;
    }

    Index MeetOutside(Engine::Vector2Int cell);

    const Node& NodeOf(Index node) const { return node < _heldCount ? _nodes[node] : _outside[node - _heldCount].node; }
    Node& NodeOf(Index node) { return const_cast<Node&>(std::as_const(*this).NodeOf(node)); }

    Engine::Vector2 _source{0};       ///< Cell units.
    Engine::Vector2Int _gridSize{0};  ///< Cells.
    glm::uvec2 _heldSize{0};          ///< Cells: the columns and rows held in place.
    Index _heldCount = 0;             ///< The nodes held in place, which come first.
    /// Goes up at each restart past the marks' bits, which forgets every node at once.
    std::uint32_t _generation = AllMarks + 1;
    std::vector<Node> _nodes;       ///< Row by row, over `_heldSize`.
    std::vector<Index> _offeredBy;  ///< Likewise.
    SparseCellMap<Index> _outsideIndices;
    std::deque<OutsideNode> _outside;  ///< In the order met; a deque, so that a queue may point into them.
};

}  // namespace Zorvane::Internal
