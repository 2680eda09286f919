/*
 * Keeps the blocks and links of a level and answers costs, neighbours and rays from caches, one
 * for each mask. Blocks are the source of truth: a cost is summed from them when first asked for
 * and then kept, on the grid in an array if it is small enough, elsewhere in a map. Each change to
 * a block must therefore go through `Invalidate`, which drops that cell's cost for every mask and
 * the linked neighbour lists that may include it. A new size drops all caches.
 */
#include "Runtime/Algorithm/Matrix.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "Runtime/Algorithm/PathUtils.h"

using namespace Engine;

namespace Zorvane {
namespace {

/// Wraps round rather than overflowing, since a block may lie on any cell.
Vector2Int Step(Vector2Int cell, Vector2Int direction) {
    return glm::uvec2(cell) + glm::uvec2(direction);
}

/// One axis of a walk over the cells that a segment crosses, where cell n covers n..n+1.
struct WalkAxis {
    // `step` is -1, 0 or 1, and `toBorder` is the distance to the first border ahead: from 2.3 in
    // cell 2 it is 0.7 going up and 0.3 going down.
    WalkAxis(float from, float to, int fromCell, int toCell)
        : step((from < to) - (to < from)),
          crossings(std::abs(toCell - fromCell)),
          extent(std::abs(to - from)),
          toBorder(step > 0 ? static_cast<float>(fromCell + 1) - from : from - static_cast<float>(fromCell)) {}

    /// Compares with the other axis's as the times of their first crossings do.
    float FirstCrossing(const WalkAxis& other) const {
        // The time is `toBorder / extent`; multiplying by the other axis's extent instead orders
        // the two alike without a division. An axis that never leaves its cell must never come
        // first, hence the maximum.
        return step == 0 ? std::numeric_limits<float>::max() : toBorder * other.extent;
    }

    int step;
    int crossings;
    float extent;
    float toBorder;
};

// Takes points in which a cell reaches 0.5 to each side of its centre. From (0, 0) to (4, 0), the
// cell at (2, 0) is entered at 1.5, a fraction of 0.375; the starting cell gives -0.125.
float EntryFraction(Vector2 from, Vector2 to, Vector2 centre) {
    float fraction = std::numeric_limits<float>::lowest();
    for (int axis = 0; axis < 2; ++axis) {
        if (const float extent = to[axis] - from[axis]; extent != 0) {
            const float nearSide = centre[axis] - std::copysign(0.5f, extent);
            // The ray is inside only once it has passed the near side on both axes, so the later
            // entry counts. A ray without length skips both and answers the lowest float.
            fraction = std::max(fraction, (nearSide - from[axis]) / extent);
        }
    }
    return fraction;
}

}  // namespace

int Matrix::AddBlock(Vector2Int cell, int mask, float cost) {
    // The id is the index at which the cell is stored next, so entries of `_idToPosition` must
    // never be erased or reordered.
    const int id = static_cast<int>(_idToPosition.size());
    _idToPosition.push_back(cell);
    _blocks[cell].push_back({id, mask, cost});
    Invalidate(cell);
    return id;
}

bool Matrix::RemoveBlock(int id) {
    if (id < 0 || id >= std::ssize(_idToPosition) || !_blocks.contains(_idToPosition[id])) {
        throw std::out_of_range(fmt::format("There is no block {}", id));
    }
    const Vector2Int cell = _idToPosition[id];
    // This may empty the list but leaves the cell's entry in `_blocks`, so removing the same id
    // again answers false rather than throwing.
    const bool removed = std::erase_if(_blocks[cell], [id](const Block& block) { return block.id == id; }) > 0;
    Invalidate(cell);
    return removed;
}

void Matrix::RemoveBlock(Vector2Int cell) {
    _blocks.erase(cell);
    Invalidate(cell);
}

void Matrix::Link(Vector2Int from, Vector2Int to) {
    // Linking the same pair twice changes nothing, which keeps duplicates out of both maps.
    if (auto& targets = _links[from]; std::ranges::find(targets, to) == targets.end()) {
        targets.push_back(to);
        // Lets `Invalidate` find the cells whose lists hold `to` when its cost changes.
        _linkSources[to].push_back(from);
        ForgetNeighbors(from);
    }
}

CellCost Matrix::GetCost(Vector2Int cell, int mask) const {
    return CachedCost(cell, CacheOf(mask));
}

NeighborList Matrix::GetNeighborPositions(Vector2Int cell, int mask) const {
    Cache& cache = CacheOf(mask);
    // Spares levels without links a lookup on every call.
    if (!_links.empty()) {
        if (const auto links = _links.find(cell); links != _links.end()) {
            return ListLinkedNeighbors(cell, links->second, cache);
        }
    }
    return ListGridNeighbors(cell, cache);
}

MatrixHit Matrix::Raycast(Vector2 from, Vector2 to, int mask, float maxCost) const {
    // Moves the centres to n + 0.5, so that cell n covers n..n+1 as `FloorToCell` and `WalkAxis`
    // need. `EntryFraction` still gets the unmoved points.
    const Vector2 start = from + 0.5f;
    const Vector2 end = to + 0.5f;
    Vector2Int cell = PathUtils::FloorToCell(start);
    const Vector2Int last = PathUtils::FloorToCell(end);
    const WalkAxis x(start.x, end.x, cell.x, last.x);
    const WalkAxis y(start.y, end.y, cell.y, last.y);

    Cache& cache = CacheOf(mask);
    // Positive when the next border is a horizontal one, so y steps. On a tie x steps first: a ray
    // from (0, 0) to (1, 1) visits (1, 0) but not (0, 1).
    float error = x.FirstCrossing(y) - y.FirstCrossing(x);
    // Counting the cells beforehand ends the walk whatever rounding does to `error`. From (0, 0)
    // to (2, 1) there are 1 + 2 + 1 = 4: `error` starts at -0.5, and the walk visits (0, 0), (1,
    // 0), (1, 1) and (2, 1).
    for (int left = 1 + x.crossings + y.crossings; left > 0; --left) {
        if (const auto [passable, cost] = CachedCost(cell, cache); !passable || cost > maxCost) {
            return {true, EntryFraction(from, to, cell)};
        }
        if (error > 0) {
            cell.y += y.step;
            // Both updates are scaled by the other axis's extent, like `FirstCrossing`. If x
            // stands still its extent is 0, so `error` stays positive and only y steps.
            error -= x.extent;
        } else {
            cell.x += x.step;
            error += y.extent;
        }
    }
    return {};
}

Matrix::CostGrid::CostGrid(const Matrix& matrix, int mask)
    : _matrix(&matrix), _mask(mask), _bits(static_cast<std::size_t>(matrix._size.x) * matrix._size.y, Unknown) {}

[[gnu::noinline]] CellCost Matrix::CostGrid::Fill(std::size_t index) const {
    const auto width = static_cast<std::size_t>(_matrix->_size.x);
    // Undoes x + y * width: with a width of 5, index 7 is cell (2, 1).
    const CellCost cost = _matrix->SumBlocks(Vector2Int(index % width, index / width), _mask);
    _bits[index] = cost.passable ? std::bit_cast<std::uint32_t>(cost.cost) : Impassable;
    return cost;
}

const Matrix::CostGrid* Matrix::CostGridOf(int mask) const {
    return CacheOf(mask).grid.get();
}

// Uses `new` because `std::make_unique` cannot reach the private constructor of `CostGrid`. With a
// grid, `positionCosts` is left with the cells outside it only.
Matrix::Cache::Cache(const Matrix& matrix, int mask)
    : mask(mask),
      grid(matrix._isHeld ? std::unique_ptr<CostGrid>(new CostGrid(matrix, mask)) : nullptr),
      positionCosts(matrix._isHeld ? Vector2Int(0) : matrix._size) {}

void Matrix::Resize(Vector2Int size) {
    if (size != _size) {
        _size = size;
        // The signs are checked first, since a negative size would convert to a huge one, and the
        // product is taken in `std::size_t` because it may not fit an int. 2048 x 2048 is just
        // small enough to be held.
        _isHeld = size.x > 0 && size.y > 0 && std::size_t{static_cast<std::uint32_t>(size.x)} * size.y <= MaxHeldCells;
        // Held indices depend on the width and neighbour lists on the bounds, so nothing cached
        // can be kept.
        _caches.clear();
    }
}

void Matrix::Invalidate(Vector2Int cell) {
    const std::ptrdiff_t held = HeldIndex(cell);
    for (const auto& cache : _caches) {
        // Where a cell is held depends on the size and not on the mask, so one index serves all
        // caches, and each of them has a grid when it is not negative.
        if (held >= 0) {
            cache->grid->Forget(held);
        } else {
            cache->positionCosts.erase(cell);
        }
    }
    // Each direction has its opposite in `Directions`, so these four are exactly the cells that
    // may list this one as a grid neighbour. The cell's own list holds only the costs of others
    // and stays.
    for (const Vector2Int direction : Directions) {
        ForgetNeighbors(Step(cell, direction));
    }
    if (const auto sources = _linkSources.find(cell); sources != _linkSources.end()) {
        for (const Vector2Int source : sources->second) {
            ForgetNeighbors(source);
        }
    }
}

void Matrix::ForgetNeighbors(Vector2Int cell) {
    for (const auto& cache : _caches) {
        cache->linkedNeighbors.erase(cell);
    }
}

Matrix::Cache& Matrix::CacheOf(int mask) const {
    for (const auto& cache : _caches) {
        if (cache->mask == mask) {
            return *cache;
        }
    }
    // Held by pointer, so references to a cache survive the growth of `_caches`. Even const
    // queries may add one here.
    return *_caches.emplace_back(std::make_unique<Cache>(*this, mask));
}

// Searches ask for a few costs at every step, and nearly all are cached: the rest is kept apart so that this is
// inlined.
CellCost Matrix::CachedCost(Vector2Int cell, Cache& cache) const {
    if (const std::ptrdiff_t held = HeldIndex(cell); held >= 0) [[likely]] {
        return (*cache.grid)[held];
    }
    if (const CellCost* cached = cache.positionCosts.find(cell)) [[likely]] {
        return *cached;
    }
    return FillCost(cell, cache);
}

[[gnu::noinline]] CellCost Matrix::FillCost(Vector2Int cell, Cache& cache) const {
    return cache.positionCosts[cell] = SumBlocks(cell, cache.mask);
}

CellCost Matrix::SumBlocks(Vector2Int cell, int mask) const {
    CellCost total;
    if (const auto* blocks = _blocks.find(cell)) {
        for (const Block& block : *blocks) {
            // True when the block has a bit that the mover lacks: a mask of 5 passes a block of 4,
            // as 5 | 4 is 5, but not one of 2, as 5 | 2 is 7.
            if ((mask | block.mask) != mask) {
                // One such block closes the cell, whatever the others cost; otherwise costs add
                // up, and a cell without blocks costs 0.
                return {false, 0};
            }
            total.cost += block.cost;
        }
    }
    return total;
}

NeighborList Matrix::ListGridNeighbors(Vector2Int cell, Cache& cache) const {
    NeighborList neighbors;
    for (const Vector2Int direction : Directions) {
        const Vector2Int next = Step(cell, direction);
        // `GetCost` answers for cells outside as well, so the bounds have to be checked here. A
        // step that wrapped round is negative and is skipped too.
        if (next.x < 0 || next.x >= _size.x || next.y < 0 || next.y >= _size.y) {
            continue;
        }
        if (const auto [passable, cost] = CachedCost(next, cache); passable) {
            neighbors.Add({next, cost});
        }
    }
    return neighbors;
}

NeighborList Matrix::ListLinkedNeighbors(Vector2Int cell, const std::vector<Vector2Int>& links, Cache& cache) const {
    const auto [entry, isNew] = cache.linkedNeighbors.try_emplace(cell);
    std::vector<Neighbor>& neighbors = entry->second;
    // Goes by the entry being new and not by an empty list, since a cell with no passable
    // neighbour has a valid empty one.
    if (isNew) {
        const NeighborList onGrid = ListGridNeighbors(cell, cache);
        neighbors.assign(onGrid.begin(), onGrid.end());
        // Links are not held to the bounds, so they may lead off the grid.
        for (const Vector2Int linked : links) {
            if (const auto [passable, cost] = CachedCost(linked, cache); passable) {
                neighbors.push_back({linked, cost});
            }
        }
    }
    // Shares the cached vector without copying, which is why the list is good only until
    // `ForgetNeighbors` or a new size drops it.
    return NeighborList(neighbors);
}

}  // namespace Zorvane
