#include "Runtime/Algorithm/Path/GenericPathFinder.h"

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

GenericPathFinder::GenericPathFinder(std::shared_ptr<const IMatrix> matrix, int mask,
                                     std::unique_ptr<IPathStrategy> pathStrategy)
    : _matrix(std::move(matrix)),
      _ownMatrix(dynamic_cast<const Matrix*>(_matrix.get())),
      _mask(mask),
      _pathStrategy(std::move(pathStrategy)),
      _scoreStrategy(std::make_unique<ManhattanScoreStrategy>()),
      _queue(0, QueueIndices(_tree)) {}

void GenericPathFinder::Process(Vector2 source, std::span<const Vector2Int> destinations) {
    const auto sourceCell = _tree.Restart(*_matrix, _mask, source);
    _queue.Clear();
    _destinations.assign(destinations.begin(), destinations.end());
    int pending = MarkDestinations();
    if (pending == 0) {
        return;
    }

    _scoreStrategy->Initialize(*this);
    _costGrid = _ownMatrix && !_ownMatrix->HasLinks() ? _ownMatrix->CostGridOf(_mask) : nullptr;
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
        Expand(pathStrategy, scoreStrategy, *sourceCell, _tree[*sourceCell].step);  // For its links.
    }
    while (_queue.Count() > 0) {
        const Vector2Int cell = _queue.Dequeue();
        SearchTree::Node& node = _tree[cell];
        Close(pathStrategy, cell, node);
        if (node.isDestination && --pending == 0) {
            return;
        }
        Expand(pathStrategy, scoreStrategy, cell, node.step);
    }
}

int GenericPathFinder::MarkDestinations() {
    int pending = 0;
    for (const Vector2Int destination : _destinations) {
        SearchTree::Node& node = _tree[destination];
        pending += node.isDestination || node.isClosed ? 0 : 1;
        node.isDestination = true;
    }
    return pending;
}

void GenericPathFinder::Seed() {
    for (const auto [cell, cost] : MatrixExtensions::GetNeighborPositions(*_matrix, Source(), _mask)) {
        SearchTree::Node& node = _tree[cell];
        node.step = {glm::distance(Source(), Vector2(cell)) + (node.isDestination ? 0 : cost), {.fromSource = true}};
        node.isSeed = true;
        _queue.Enqueue(cell, node.step.cost + _scoreStrategy->CalculateScore(cell));
    }
}

template <class PathStrategy>
void GenericPathFinder::Close(const PathStrategy& pathStrategy, Vector2Int cell, SearchTree::Node& node) {
    if (!node.isSeed) {
        if (const auto replacement = pathStrategy.SetVertex(*this, node.step.parent, cell)) {
            node.step = *replacement;
        }
    }
    node.isClosed = true;
}

template <class PathStrategy, class ScoreStrategy>
void GenericPathFinder::Expand(const PathStrategy& pathStrategy, const ScoreStrategy& scoreStrategy, Vector2Int cell,
                               PathStep step) {
    const bool isSource = Vector2(cell) == Source();
    const int width = _matrix->Width();
    const int height = _matrix->Height();
    const auto x = static_cast<std::uint32_t>(cell.x);
    const auto y = static_cast<std::uint32_t>(cell.y);
    if (_costGrid && x < static_cast<std::uint32_t>(width) && y < static_cast<std::uint32_t>(height)) [[likely]] {
        // The matrix's own listing, read straight from its costs: left, right, up, down.
        const std::size_t index = x + std::size_t{y} * width;
        const auto offer = [&](Vector2Int next, std::size_t nextIndex) {
            if (const CellCost entering = (*_costGrid)[nextIndex]; entering.passable) {
                Offer(pathStrategy, scoreStrategy, cell, step, isSource, next, entering.cost);
            }
        };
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
        Offer(pathStrategy, scoreStrategy, cell, step, isSource, next, enteringCost);
    }
}

template <class PathStrategy, class ScoreStrategy>
void GenericPathFinder::Offer(const PathStrategy& pathStrategy, const ScoreStrategy& scoreStrategy, Vector2Int cell,
                              PathStep step, bool isSource, Vector2Int next, float enteringCost) {
    SearchTree::Node& node = _tree[next];
    if (node.isClosed || (isSource && node.isSeed)) {
        return;
    }
    const float cost = step.cost + (node.isDestination ? 0 : enteringCost);
    const PathStep offer = pathStrategy.ComputeCost(*this, step.parent, cell, next, cost, node.step.cost);
    if (offer.cost < node.step.cost) {
        node.step = offer;
        node.offeredBy = cell;
        node.isSeed = node.isSeed && offer.parent.fromSource;
        _queue.Enqueue(next, offer.cost + scoreStrategy.CalculateScore(next), node.queueIndex);
    }
}

NeighborList GenericPathFinder::GetNeighborPositions(Vector2Int cell) const {
    return _matrix->GetNeighborPositions(cell, _mask);
}

bool GenericPathFinder::IsLineOfSight(Vector2 from, Vector2 to, float maxCost, float offset) const {
    return !MatrixExtensions::Raycast(*_matrix, from, to, _mask, maxCost, offset).hit;
}

PathStep GenericPathFinder::GetOfferedStep(Vector2Int cell) const {
    const SearchTree::Node& node = _tree.At(cell);
    const float enteringCost = node.isDestination ? 0 : _matrix->GetCost(cell, _mask).cost;
    return {GetCost(node.offeredBy) + enteringCost + 1, {.cell = node.offeredBy}};
}

}  // namespace Zorvane
