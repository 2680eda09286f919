/*
 * Searches from a source point to several destinations, always taking the queued cell with the
 * lowest cost plus estimate. Process resets the tree, marks the destinations, seeds the cells
 * around the source and hands over to Search, which closes and expands cells until the last
 * destination is closed or the queue is empty. Offer records each better way in the tree, and the
 * path strategy decides which parent that way starts from. Tree and queue share state: the queue's
 * indices live in the tree's nodes, and a node's cost and flags tell whether it is queued.
 */
#include "Runtime/Algorithm/Path/GenericPathFinder.h"

#include <type_traits>

using namespace Engine;
using namespace Zorvane::Internal;

namespace Zorvane {

std::shared_ptr<IPathFinder> GenericPathFinder::CreateAStar(std::shared_ptr<const IMatrix> matrix, int mask) {
    return std::shared_ptr<IPathFinder>(
        new GenericPathFinder(std::move(matrix), mask, std::make_unique<AdjacentPathStrategy>()));
}

std::shared_ptr<IPathFinder> GenericPathFinder::CreateThetaStar(std::shared_ptr<const IMatrix> matrix, int mask,
                                                                float raycastOffset, float raycastMaxCost,
                                                                bool useLazy) {
    const SightRule sight{raycastOffset, raycastMaxCost};
    std::unique_ptr<IPathStrategy> strategy;
    if (useLazy) {
        strategy = std::make_unique<LazyThetaStarPathStrategy>(sight);
    } else {
        strategy = std::make_unique<ThetaStarPathStrategy>(sight);
    }
    return std::shared_ptr<IPathFinder>(new GenericPathFinder(std::move(matrix), mask, std::move(strategy)));
}

// The order of the members matters here. `_ownMatrix` is read from the member `_matrix`, since the
// parameter has been moved from by then, and `_queue` takes a pointer to `_tree`, so the finder
// has to stay where it was built.
GenericPathFinder::GenericPathFinder(std::shared_ptr<const IMatrix> matrix, int mask,
                                     std::unique_ptr<IPathStrategy> pathStrategy)
    : _matrix(std::move(matrix)),
      _ownMatrix(dynamic_cast<const Matrix*>(_matrix.get())),
      _mask(mask),
      _pathStrategy(std::move(pathStrategy)),
      _scoreStrategy(std::make_unique<ManhattanScoreStrategy>()),
      _queue(0, QueueIndices(_tree)) {}

void GenericPathFinder::Process(Vector2 source, std::span<const Vector2Int> destinations) {
    // Has to come before the queue is cleared and the destinations are marked: QueueIndices::clear
    // does nothing and relies on the restart to forget the old indices.
    const auto sourceCell = _tree.Restart(*_matrix, _mask, source);
    _queue.Clear();
    _destinations.assign(destinations.begin(), destinations.end());
    // Marked before seeding, because Seed waives the entering cost of a destination.
    int pending = MarkDestinations();
    if (pending == 0) {
        return;
    }

    // Seed already asks for scores, so the strategy has to be ready before it.
    _scoreStrategy->Initialize(*this);
    // The direct reading in Expand knows only the four side neighbours and would miss links, so a
    // matrix that has them goes through its own listing.
    _costGrid = _ownMatrix && !_ownMatrix->HasLinks() ? _ownMatrix->CostGridOf(_mask) : nullptr;
    _gridSize = {_matrix->Width(), _matrix->Height()};
    // MeetHeld is given a cell's index in the grid, which needs a tree that holds the whole grid.
    if (!_tree.HoldsWhole(_gridSize)) {
        _costGrid = nullptr;
    }
    Seed();
    // The strategies of A* and its estimate are called at every step, and are worth inlining.
    const auto* adjacent = dynamic_cast<const AdjacentPathStrategy*>(_pathStrategy.get());
    const auto* manhattan = dynamic_cast<const ManhattanScoreStrategy*>(_scoreStrategy.get());
    if (adjacent && manhattan) {
        Search(*adjacent, *manhattan, sourceCell, pending);
    } else {
        Search(*_pathStrategy, *_scoreStrategy, sourceCell, pending);
    }
}

template <class PathStrategy, class ScoreStrategy>
void GenericPathFinder::Search(const PathStrategy& pathStrategy, const ScoreStrategy& scoreStrategy,
                               std::optional<Vector2Int> sourceCell, int pending) {
    if (sourceCell) {
        Expand(pathStrategy, scoreStrategy, *sourceCell, StepFor(pathStrategy, _tree.Meet(*sourceCell)));  // Links.
    }
    while (_queue.Count() > 0) {
        const Vector2Int cell = _queue.Dequeue();
        const SearchTree::Index node = _tree.Meet(cell);
        // Closing may replace the step, so it has to precede StepFor, which reads the final cost
        // and parent for the expansion.
        Close(pathStrategy, cell, node);
        // The last destination is closed but not expanded. Cells still queued at that point keep
        // the cost of the best way found so far.
        if (_tree.Has(node, SearchTree::Destination) && --pending == 0) {
            return;
        }
        Expand(pathStrategy, scoreStrategy, cell, StepFor(pathStrategy, node));
    }
}

template <class PathStrategy>
PathStep GenericPathFinder::StepFor(const PathStrategy&, SearchTree::Index node) const {
    if constexpr (std::is_same_v<PathStrategy, AdjacentPathStrategy>) {
        return {_tree.CostOf(node), {}};  // It goes one cell at a time, whatever the parent.
    } else {
        return _tree.StepOf(node);
    }
}

int GenericPathFinder::MarkDestinations() {
    int pending = 0;
    for (const Vector2Int destination : _destinations) {
        const SearchTree::Index node = _tree.Meet(destination);
        // Counts each cell once. For a list of A, A and a cell that the restart has closed, the
        // answer is 1; counting more would keep Search running after the last one is reached.
        pending += _tree.Has(node, SearchTree::Destination) || _tree.Has(node, SearchTree::Closed) ? 0 : 1;
        _tree.Set(node, SearchTree::Destination);
    }
    return pending;
}

void GenericPathFinder::Seed() {
    for (const auto [cell, cost] : MatrixExtensions::GetNeighborPositions(*_matrix, Source(), _mask)) {
        const SearchTree::Index node = _tree.Meet(cell);
        // Read before SetStep, since a cost other than the default is what marks an open node as
        // queued. Afterwards a new node would pass for one that already has a place in the queue.
        const bool isQueued = QueueIndices::IsQueued(_tree, node);
        const float enteringCost = _tree.Has(node, SearchTree::Destination) ? 0 : cost;
        // A seed 0.5 away whose cell costs 2 starts at 2.5, or at 0.5 if it is a destination.
        _tree.SetStep(node, {glm::distance(Source(), Vector2(cell)) + enteringCost, {.fromSource = true}});
        _tree.Set(node, SearchTree::Seed);
        _queue.Enqueue(cell, _tree.CostOf(node) + _scoreStrategy->CalculateScore(cell), _tree.QueueIndex(node),
                       isQueued);
    }
}

template <class PathStrategy>
void GenericPathFinder::Close(const PathStrategy& pathStrategy, Vector2Int cell, SearchTree::Index node) {
    // One cell at a time, every step is final as it stands.
    if (!std::is_same_v<PathStrategy, AdjacentPathStrategy> && !_tree.Has(node, SearchTree::Seed)) {
        // A seed is left out because its step comes straight from the source point and needs no
        // check. A replacement may cost more than the step that the cell was queued with; the cell
        // is closed with it all the same.
        if (const auto replacement = pathStrategy.SetVertex(*this, _tree.ParentOf(node), cell)) {
            _tree.SetStep(node, *replacement);
        }
    }
    _tree.Set(node, SearchTree::Closed);
}

template <class PathStrategy, class ScoreStrategy>
void GenericPathFinder::Expand(const PathStrategy& pathStrategy, const ScoreStrategy& scoreStrategy, Vector2Int cell,
                               PathStep step) {
    const bool isSource = Vector2(cell) == Source();
    const int width = _gridSize.x;
    const int height = _gridSize.y;
    // As unsigned, a negative coordinate becomes huge, so one comparison covers both ends of the
    // range. A cell outside the grid goes on to the general listing below.
    const auto x = static_cast<std::uint32_t>(cell.x);
    const auto y = static_cast<std::uint32_t>(cell.y);
    if (_costGrid && x < static_cast<std::uint32_t>(width) && y < static_cast<std::uint32_t>(height)) [[likely]] {
        // The matrix's own listing, read straight from its costs: left, right, up, down.
        const std::size_t index = x + std::size_t{y} * width;
        // Indices run row by row: with a width of 10, cell (3, 2) is 23, its left and right are 22
        // and 24, and up and down are 33 and 13.
        const auto offer = [&](Vector2Int next, std::size_t nextIndex) __attribute__((always_inline)) {
            if (const CellCost entering = (*_costGrid)[nextIndex]; entering.passable) {
                Offer(pathStrategy, scoreStrategy, cell, step, isSource, next, _tree.MeetHeld(nextIndex),
                      entering.cost);
            }
        };
        // Without this check, index - 1 would wrap to the end of the row before: from (0, 2),
        // index 20, to 19, which is (9, 1).
        if (cell.x > 0) {
            offer({cell.x - 1, cell.y}, index - 1);
        }
        if (cell.x + 1 < width) {
            offer({cell.x + 1, cell.y}, index + 1);
        }
        if (cell.y + 1 < height) {
            offer({cell.x, cell.y + 1}, index + width);
        }
        if (cell.y > 0) {
            offer({cell.x, cell.y - 1}, index - width);
        }
        return;
    }
    for (const auto [next, enteringCost] : GetNeighborPositions(cell)) {
        Offer(pathStrategy, scoreStrategy, cell, step, isSource, next, _tree.Meet(next), enteringCost);
    }
}

template <class PathStrategy, class ScoreStrategy>
[[gnu::always_inline]] inline void GenericPathFinder::Offer(const PathStrategy& pathStrategy,
                                                            const ScoreStrategy& scoreStrategy, Vector2Int cell,
                                                            PathStep step, bool isSource, Vector2Int next,
                                                            SearchTree::Index node, float enteringCost) {
    // Seeds already have their straight step from the source point, so expanding the source cell
    // adds only the cells that are not seeds.
    if (_tree.Has(node, SearchTree::Closed) || (isSource && _tree.Has(node, SearchTree::Seed))) {
        return;
    }
    const float cost = step.cost + (_tree.Has(node, SearchTree::Destination) ? 0 : enteringCost);
    const float currentCost = _tree.CostOf(node);
    const PathStep offer = pathStrategy.ComputeCost(*this, step.parent, cell, next, cost, currentCost);
    // Strictly less, so among equal offers the first one stays.
    if (offer.cost < currentCost) {
        // Not closed, so waiting in the queue once a way has been found.
        const bool isQueued = currentCost != PathStep().cost;
        _tree.SetStep(node, offer);
        if constexpr (!std::is_same_v<PathStrategy, AdjacentPathStrategy>) {
            _tree.SetOfferedBy(node, cell);  // Only the lazy variant of any angle asks for it.
        }
        // With a cell as its parent, the step is no longer the seed's straight one, and Close has
        // to let the strategy check it.
        if (!offer.parent.fromSource) {
            _tree.Clear(node, SearchTree::Seed);
        }
        _queue.Enqueue(next, offer.cost + scoreStrategy.CalculateScore(next), _tree.QueueIndex(node), isQueued);
    }
}

NeighborList GenericPathFinder::GetNeighborPositions(Vector2Int cell) const {
    return _matrix->GetNeighborPositions(cell, _mask);
}

bool GenericPathFinder::IsLineOfSight(Vector2 from, Vector2 to, float maxCost, float offset) const {
    return !MatrixExtensions::Raycast(*_matrix, from, to, _mask, maxCost, offset).hit;
}

// Rebuilds the plain step that the lazy strategy passed over. It relies on Offer having recorded
// who offered the cell, which holds for the cells that Close passes on, as it skips seeds. From a
// cell at cost 4 into one that costs 2 it gives 4 + 2 + 1 = 7, or 5 for a destination.
PathStep GenericPathFinder::GetOfferedStep(Vector2Int cell) const {
    const SearchTree::Index node = _tree.At(cell);
    const float enteringCost = _tree.Has(node, SearchTree::Destination) ? 0 : _matrix->GetCost(cell, _mask).cost;
    const Vector2Int offeredBy = _tree.OfferedBy(node);
    return {GetCost(offeredBy) + enteringCost + 1, {.cell = offeredBy}};
}

}  // namespace Zorvane
