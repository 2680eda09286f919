/*
 * Spreads a breadth-first search from the source and keeps its tree and queue between calls.
 * Restart closes and queues the cells around the source, and Process then expands queued cells
 * until each destination is closed. A later call from the same source goes on from `_next`.
 */
#include "Runtime/Algorithm/Path/BfsPathFinder.h"

#include "Runtime/Utility/PointUtils.h"

using namespace Engine;

namespace Zorvane {

void BfsPathFinder::Process(Vector2 source, std::span<const Vector2Int> destinations) {
    if (!_started || !PointUtils::AreSame(source, _tree.Source())) {
        Restart(source);
    }
    for (const Vector2Int destination : destinations) {
        // An unreachable destination drains the queue; the loop then ends at once for later ones.
        while (_next < _queue.size() && !_tree.IsClosed(destination)) {
            Expand(_queue[_next++]);
        }
    }
}

void BfsPathFinder::Restart(Vector2 source) {
    const auto sourceCell = _tree.Restart(*_matrix, _mask, source);
    _started = true;
    _queue.clear();
    _next = 0;

    for (const Neighbor& seed : MatrixExtensions::GetNeighborPositions(*_matrix, source, _mask)) {
        const float distance = glm::distance(source, Vector2(seed.cell));
        const Internal::SearchTree::Index node = _tree.Meet(seed.cell);
        _tree.SetStep(node, {distance, {.fromSource = true}});
        _tree.Set(node, Internal::SearchTree::Closed);
        _priorityQueue.Enqueue(seed.cell, distance);
    }
    // Nearest first keeps the queue in order of cost: seeds at 0.3 and 0.7 are followed by their
    // neighbours at 1.3 and 1.7.
    while (_priorityQueue.Count() > 0) {
        _queue.push_back(_priorityQueue.Dequeue());
    }
    if (sourceCell) {
        Expand(*sourceCell);  // For its links.
    }
}

void BfsPathFinder::Expand(Vector2Int cell) {
    const float cost = _tree.CostOf(_tree.Meet(cell)) + 1;
    for (const Neighbor& neighbor : _matrix->GetNeighborPositions(cell, _mask)) {
        if (const auto node = _tree.Meet(neighbor.cell); !_tree.Has(node, Internal::SearchTree::Closed)) {
            _tree.SetStep(node, {cost, {.cell = cell}});
            // Closed on being met, not on being expanded, so no cell is queued twice.
            _tree.Set(node, Internal::SearchTree::Closed);
            _queue.push_back(neighbor.cell);
        }
    }
}

}  // namespace Zorvane
