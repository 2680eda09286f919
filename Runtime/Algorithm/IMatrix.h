#pragma once

#include <array>
#include <span>
#include <vector>

#include "Engine/Core/Math.h"

namespace Zorvane {

struct CellCost {
    bool passable = true;
    float cost = 0;  ///< Cost units, in which a step is 1: of entering the cell, on top of the step itself.
};

/// A passable cell and the cost of entering it.
struct Neighbor {
    Engine::Vector2Int cell{0};  ///< Cells.
    float cost = 0;              ///< Cost units, in which a step is 1.
};

/// A cell's neighbours, in order: the few of the grid held in place, or a longer list held by the matrix.
class NeighborList {
public:
    NeighborList() = default;

    /// Shares a list, which must outlive this one.
    explicit NeighborList(std::span<const Neighbor> held) : _held(held), _isHeld(true) {}

    /// Only for one that holds its own, of at most four.
    void Add(Neighbor neighbor) { _items.at(_count++) = neighbor; }

    const Neighbor* begin() const { return _isHeld ? _held.data() : _items.data(); }
    const Neighbor* end() const { return begin() + size(); }
    std::size_t size() const { return _isHeld ? _held.size() : _count; }
    bool empty() const { return size() == 0; }
    const Neighbor& operator[](std::size_t index) const { return begin()[index]; }

private:
    std::array<Neighbor, 4> _items;
    std::size_t _count = 0;  ///< Of `_items` in use.
    std::span<const Neighbor> _held;
    bool _isHeld = false;
};

struct MatrixHit {
    bool hit = false;
    /// A share of the ray: where it enters the blocking cell, 0 at its start, negative when it starts inside.
    float fraction = 0;
};

/// The walkable model of a level. Points are in cell units, and the centre of cell (x, y) is the point (x, y).
///
/// A mover's mask holds the kinds of block that it may pass: it passes a block when it has every bit of the block's
/// mask. Cells outside the grid count as empty, but are no cell's neighbour unless linked.
class IMatrix {
public:
    virtual ~IMatrix() = default;

    virtual int Width() const = 0;
    virtual int Height() const = 0;

    /// Answers the block's id.
    virtual int AddBlock(Engine::Vector2Int cell, int mask, float cost) = 0;

    /// Whether it was still there. An id never issued, or one whose cell has been emptied as a whole, is an error.
    virtual bool RemoveBlock(int id) = 0;
    virtual void RemoveBlock(Engine::Vector2Int cell) = 0;

    /// Makes `to` a neighbour of `from`, but not the other way round.
    virtual void Link(Engine::Vector2Int from, Engine::Vector2Int to) = 0;

    virtual CellCost GetCost(Engine::Vector2Int cell, int mask) const = 0;

    /// Left, right, up, down and then the links. The list of a cell with links is shared, and good until the matrix
    /// changes.
    virtual NeighborList GetNeighborPositions(Engine::Vector2Int cell, int mask) const = 0;

    /// Stops at the first cell that is impassable or costs more than `maxCost`.
    virtual MatrixHit Raycast(Engine::Vector2 from, Engine::Vector2 to, int mask, float maxCost) const = 0;
};

namespace MatrixExtensions {

int AddBlock(IMatrix& matrix, int x, int y, int mask, float cost);
void RemoveBlock(IMatrix& matrix, int x, int y);
CellCost GetCost(const IMatrix& matrix, int x, int y, int mask);

/// Passable at a cost of at most `maxCost`.
bool IsPassable(const IMatrix& matrix, Engine::Vector2Int cell, int mask, float maxCost);
bool IsPassable(const IMatrix& matrix, int x, int y, int mask, float maxCost);

/// The passable ones of `PathUtils::FindNearestPositions` and of `PathUtils::FindFourWayPositions`.
std::vector<Neighbor> GetNearestPositions(const IMatrix& matrix, Engine::Vector2 point, int mask);
std::vector<Neighbor> GetNeighborPositions(const IMatrix& matrix, Engine::Vector2 point, int mask);

/// The earlier hit of two rays, `offset` to either side: for a mover with a width.
MatrixHit Raycast(const IMatrix& matrix, Engine::Vector2 from, Engine::Vector2 to, int mask, float maxCost,
                  float offset);

}  // namespace MatrixExtensions
}  // namespace Zorvane
