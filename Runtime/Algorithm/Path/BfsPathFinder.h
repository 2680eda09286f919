#pragma once

#include <memory>

#include "Runtime/Algorithm/Path/Internal/SearchTree.h"
#include "Runtime/Core/HeapPriorityQueue.h"

namespace Zorvane {

/// Counts steps and ignores the cells' costs. While the source stays put, it carries on with the search it has, and
/// so does not see changes to the part of the matrix that it has covered.
class BfsPathFinder final : public IPathFinder {
public:
    BfsPathFinder(std::shared_ptr<const IMatrix> matrix, int mask) : _matrix(std::move(matrix)), _mask(mask) {}

    void Process(Engine::Vector2 source, std::span<const Engine::Vector2Int> destinations) override;
    float GetCost(Engine::Vector2Int cell) const override { return _tree.GetCost(cell); }
    PathTrace Trace(Engine::Vector2Int cell) const override { return _tree.Trace(cell); }

private:
    void Restart(Engine::Vector2 source);
    void Expand(Engine::Vector2Int cell);

    std::shared_ptr<const IMatrix> _matrix;
    int _mask;  ///< A mover's mask, as bits.
    bool _started = false;
    Internal::SearchTree _tree;
    HeapPriorityQueue<Engine::Vector2Int, Internal::SparseCellMap<int>> _priorityQueue{4};  ///< Sorts the seeds.
    std::vector<Engine::Vector2Int> _queue;
    std::size_t _next = 0;  ///< The cells of `_queue` before this one have been expanded.
};

}  // namespace Zorvane
