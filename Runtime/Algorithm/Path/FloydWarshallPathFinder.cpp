/*
 * Builds a table of the cheapest costs between passable cells and answers queries from it. The
 * first Process numbers the cells, enters the single steps and shortens the table, in that order,
 * as each stage reads the one before. Later calls only replace `_sources`, among which GetCost
 * picks the best start.
 */
#include "Runtime/Algorithm/Path/FloydWarshallPathFinder.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

using namespace Engine;

namespace Zorvane {
namespace {

constexpr float NoWay = std::numeric_limits<float>::infinity();

}  // namespace

void FloydWarshallPathFinder::Process(Vector2 source, std::span<const Vector2Int>) {
    if (!_initialized) {
        NumberVertices();
        AddEdges();
        ShortenPaths();
        _initialized = true;
    }
    _sources.clear();
    for (const auto [cell, cost] : MatrixExtensions::GetNearestPositions(*_matrix, source, _mask)) {
        _sources.push_back({VertexOf(cell), glm::distance(source, Vector2(cell)), cost});
    }
}

float FloydWarshallPathFinder::GetCost(Vector2Int cell) const {
    const std::size_t target = VertexOf(cell);
    float best = NoWay;
    for (const auto [vertex, distance, cost] : _sources) {
        // The cost of the starting cell is waived when it is the target itself. With a start 0.5
        // away that costs 2, the start as target gives 0.5, and a neighbour that costs 3 gives 0.5
        // + 2 + (3 + 1) = 6.5.
        best = std::min(best, distance + (vertex == target ? 0 : cost) + _costs[vertex][target]);
    }
    return best == NoWay ? -1 : best;
}

PathTrace FloydWarshallPathFinder::Trace(Vector2Int) const {
    throw std::logic_error("FloydWarshallPathFinder.Trace is not implemented: the finder keeps costs only");
}

void FloydWarshallPathFinder::NumberVertices() {
    for (int x = 0; x < _matrix->Width(); ++x) {
        for (int y = 0; y < _matrix->Height(); ++y) {
            if (_matrix->GetCost({x, y}, _mask).passable) {
                // The size is read before the insertion, so the numbers run from 0 without gaps
                // and can index `_costs`.
                _vertexIndices.try_emplace({x, y}, _vertexIndices.size());
            }
        }
    }
}

void FloydWarshallPathFinder::AddEdges() {
    _costs.assign(_vertexIndices.size(), std::vector(_vertexIndices.size(), NoWay));
    for (const auto& [cell, from] : _vertexIndices) {
        for (const Neighbor& neighbor : _matrix->GetNeighborPositions(cell, _mask)) {
            // A link may lead out of the grid.
            if (const auto to = _vertexIndices.find(neighbor.cell); to != _vertexIndices.end()) {
                _costs[from][to->second] = neighbor.cost + 1;
            }
        }
        // Set after the links, so that one leading back to its own cell cannot leave a higher cost
        // here.
        _costs[from][from] = 0;
    }
}

void FloydWarshallPathFinder::ShortenPaths() {
    // `via` has to be the outer loop: after each round the table holds the best costs through the
    // vertices tried so far, and the next round builds on them.
    for (std::size_t via = 0; via < _costs.size(); ++via) {
        for (std::vector<float>& row : _costs) {
            if (const float toVia = row[via]; toVia != NoWay) {
                std::ranges::transform(row, _costs[via], row.begin(), [toVia](float direct, float fromVia) {
                    return std::min(direct, toVia + fromVia);
                });
            }
        }
    }
}

std::size_t FloydWarshallPathFinder::VertexOf(Vector2Int cell) const {
    const auto found = _vertexIndices.find(cell);
    if (found == _vertexIndices.end()) {
        throw std::out_of_range(fmt::format("({}, {}) is not a passable cell of the grid", cell.x, cell.y));
    }
    return found->second;
}

}  // namespace Zorvane
