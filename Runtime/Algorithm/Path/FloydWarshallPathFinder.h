#pragma once

#include <memory>

#include "Runtime/Algorithm/IMatrix.h"
#include "Runtime/Algorithm/Path/IPathFinder.h"
#include "Runtime/Utility/Internal/Vector2IntMatrixComparer.h"

namespace Zorvane {

/// Works out the cost between every two cells at its first search, and never sees a later change to the matrix.
/// That takes the cube of the number of passable cells in time and the square in memory: for small, fixed levels.
class FloydWarshallPathFinder final : public IPathFinder {
public:
    FloydWarshallPathFinder(std::shared_ptr<const IMatrix> matrix, int mask)
        : _matrix(std::move(matrix)), _mask(mask) {}

    void Process(Engine::Vector2 source, std::span<const Engine::Vector2Int> destinations) override;

    /// -1 when there is no way. A cell that is impassable or outside the grid is an error.
    float GetCost(Engine::Vector2Int cell) const override;

    /// Always an error: it keeps costs only.
    PathTrace Trace(Engine::Vector2Int cell) const override;

private:
    struct SourceCell {
        std::size_t vertex;  ///< An index into the vertices.
        float distance;      ///< Cell units from the source point.
        float cost;          ///< Cost units, in which a step is 1.
    };

    void NumberVertices();
    void AddEdges();
    void ShortenPaths();
    std::size_t VertexOf(Engine::Vector2Int cell) const;

    std::shared_ptr<const IMatrix> _matrix;
    int _mask;  ///< A mover's mask, as bits.
    std::vector<SourceCell> _sources;
    bool _initialized = false;
    Internal::SparseCellMap<std::size_t> _vertexIndices;
    std::vector<std::vector<float>> _costs;  ///< From, to; infinite where there is no way.
};

}  // namespace Zorvane
