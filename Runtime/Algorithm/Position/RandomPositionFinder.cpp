/*
 * Picks at random among the neighbouring cells that the matrix lists for the mask; the heading
 * plays no part, so the mover may turn straight back.
 */
#include "Runtime/Algorithm/Position/RandomPositionFinder.h"

#include "Engine/Core/Random.h"

using namespace Engine;

namespace Zorvane {

std::optional<Vector2> RandomPositionFinder::Find(Vector2 position, std::optional<Vector2>) {
    const std::vector<Neighbor> neighbors = MatrixExtensions::GetNeighborPositions(*_matrix, position, _mask);
    if (neighbors.empty()) {
        return std::nullopt;
    }
    return neighbors[Random::Range(0, static_cast<int>(neighbors.size()))].cell;
}

}  // namespace Zorvane
