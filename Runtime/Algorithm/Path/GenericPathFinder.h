#pragma once

#include <memory>
#include <optional>

#include "Runtime/Algorithm/Matrix.h"
#include "Runtime/Algorithm/Path/Internal/PathStrategies.h"
#include "Runtime/Algorithm/Path/Internal/ScoreStrategies.h"
#include "Runtime/Core/HeapPriorityQueue.h"

namespace Zorvane {

/// A best-first search, started afresh each time. Entering a destination costs only the step.
///
/// Its estimate knows nothing of links, so a way through one is found, but not always when it is the cheapest.
class GenericPathFinder final : public IPathFinder, private Internal::IPathFinderInvoker {
public:
    /// Moves along the grid.
    static std::shared_ptr<IPathFinder> CreateAStar(std::shared_ptr<const IMatrix> matrix, int mask);

    /// Moves at any angle, wherever two rays `raycastOffset` to either side meet no cell dearer than `raycastMaxCost`.
    /// The lazy variant casts fewer rays, for slightly longer paths.
    static std::shared_ptr<IPathFinder> CreateThetaStar(std::shared_ptr<const IMatrix> matrix, int mask,
                                                        float raycastOffset, float raycastMaxCost, bool useLazy);

    void Process(Engine::Vector2 source, std::span<const Engine::Vector2Int> destinations) override;
    float GetCost(Engine::Vector2Int cell) const override { return _tree.GetCost(cell); }
    PathTrace Trace(Engine::Vector2Int cell) const override { return _tree.Trace(cell); }

private:
    /// Where each queued cell waits, kept in the cell's node: the search has it at hand, and a restart forgets it. A
    /// node waits from the first way found to it until it is closed.
    class QueueIndices {
    public:
        explicit QueueIndices(Internal::SearchTree& tree) : _tree(&tree) {}

        bool contains(Engine::Vector2Int cell) const {
            const auto node = _tree->Find(cell);
            return node && IsQueued(*_tree, *node);
        }

        int& operator[](Engine::Vector2Int cell) { return _tree->QueueIndex(_tree->Meet(cell)); }

        /// Only ever before the node is closed, which ends its wait.
        void erase(Engine::Vector2Int) {}

        /// Only ever with the tree's restart, which has forgotten them already.
        void clear() {}

        static bool IsQueued(const Internal::SearchTree& tree, Internal::SearchTree::Index node) {
            return tree.CostOf(node) != Internal::PathStep().cost && !tree.Has(node, Internal::SearchTree::Closed);
        }

    private:
        Internal::SearchTree* _tree;
    };

    using Queue = HeapPriorityQueue<Engine::Vector2Int, QueueIndices>;

    GenericPathFinder(std::shared_ptr<const IMatrix> matrix, int mask,
                      std::unique_ptr<Internal::IPathStrategy> pathStrategy);

    /// Answers how many different ones are still to be reached.
    int MarkDestinations();
    void Seed();
    template <class PathStrategy, class ScoreStrategy>
    void Search(const PathStrategy& pathStrategy, const ScoreStrategy& scoreStrategy,
                std::optional<Engine::Vector2Int> sourceCell, int pending);
    /// The step of a node about to be expanded, as far as the strategy needs it.
    template <class PathStrategy>
    Internal::PathStep StepFor(const PathStrategy& pathStrategy, Internal::SearchTree::Index node) const;
    template <class PathStrategy>
    void Close(const PathStrategy& pathStrategy, Engine::Vector2Int cell, Internal::SearchTree::Index node);
    template <class PathStrategy, class ScoreStrategy>
    void Expand(const PathStrategy& pathStrategy, const ScoreStrategy& scoreStrategy, Engine::Vector2Int cell,
                Internal::PathStep step);
    template <class PathStrategy, class ScoreStrategy>
    void Offer(const PathStrategy& pathStrategy, const ScoreStrategy& scoreStrategy, Engine::Vector2Int cell,
               Internal::PathStep step, bool isSource, Engine::Vector2Int next, Internal::SearchTree::Index node,
               float enteringCost);

    Engine::Vector2 Source() const override { return _tree.Source(); }
    std::span<const Engine::Vector2Int> Destinations() const override { return _destinations; }
    bool IsDestination(Engine::Vector2Int cell) const override { return _tree.IsDestination(cell); }
    bool IsClosed(Engine::Vector2Int cell) const override { return _tree.IsClosed(cell); }
    NeighborList GetNeighborPositions(Engine::Vector2Int cell) const override;
    bool IsLineOfSight(Engine::Vector2 from, Engine::Vector2 to, float maxCost, float offset) const override;
    Internal::PathStep GetOfferedStep(Engine::Vector2Int cell) const override;

    std::shared_ptr<const IMatrix> _matrix;
    const Matrix* _ownMatrix;  ///< `_matrix`, when it is this kit's own.
    /// While a search runs over a matrix without links: the costs that its neighbours are read from.
    const Matrix::CostGrid* _costGrid = nullptr;
    Engine::Vector2Int _gridSize{0};  ///< Cells: the matrix's, while a search runs.
    int _mask;                        ///< A mover's mask, as bits.
    std::unique_ptr<Internal::IPathStrategy> _pathStrategy;
    std::unique_ptr<Internal::IPathScoreStrategy> _scoreStrategy;
    std::vector<Engine::Vector2Int> _destinations;
    Internal::SearchTree _tree;
    Queue _queue;
};

}  // namespace Zorvane
