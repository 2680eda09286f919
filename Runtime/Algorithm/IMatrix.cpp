/*
 * Adds conveniences on top of the matrix interface: calls with separate coordinates, a cost limit
 * on passability, the passable cells around a point, and a ray with a width. They keep no state,
 * and everything they learn comes through `GetCost` and `Raycast`.
 */
#include "Runtime/Algorithm/IMatrix.h"

#include "Runtime/Algorithm/PathUtils.h"

using namespace Engine;

namespace Zorvane::MatrixExtensions {
namespace {

// Keeps the order of `positions`, and takes each cell's cost along so that the caller need not ask
// again.
std::vector<Neighbor> KeepPassable(const IMatrix& matrix, const std::vector<PathUtils::Position>& positions, int mask) {
    std::vector<Neighbor> kept;
    for (const PathUtils::Position& position : positions) {
        if (const auto [passable, cost] = matrix.GetCost(position.cell, mask); passable) {
            kept.push_back({position.cell, cost});
        }
    }
    return kept;
}

}  // namespace

int AddBlock(IMatrix& matrix, int x, int y, int mask, float cost) {
    return matrix.AddBlock({x, y}, mask, cost);
}

void RemoveBlock(IMatrix& matrix, int x, int y) {
    matrix.RemoveBlock({x, y});
}

CellCost GetCost(const IMatrix& matrix, int x, int y, int mask) {
    return matrix.GetCost({x, y}, mask);
}

bool IsPassable(const IMatrix& matrix, Vector2Int cell, int mask, float maxCost) {
    const auto [passable, cost] = matrix.GetCost(cell, mask);
    // The limit is inclusive: a cost of 2 passes a `maxCost` of 2.
    return passable && cost <= maxCost;
}

bool IsPassable(const IMatrix& matrix, int x, int y, int mask, float maxCost) {
    return IsPassable(matrix, {x, y}, mask, maxCost);
}

std::vector<Neighbor> GetNearestPositions(const IMatrix& matrix, Vector2 point, int mask) {
    return KeepPassable(matrix, PathUtils::FindNearestPositions(point), mask);
}

std::vector<Neighbor> GetNeighborPositions(const IMatrix& matrix, Vector2 point, int mask) {
    return KeepPassable(matrix, PathUtils::FindFourWayPositions(point), mask);
}

MatrixHit Raycast(const IMatrix& matrix, Vector2 from, Vector2 to, int mask, float maxCost, float offset) {
    const Vector2 direction = Math::Normalized(to - from);
    // The direction turned a quarter: heading (1, 0) with an offset of 0.3 gives (0, 0.3), so the
    // rays run 0.3 above and 0.3 below the line.
    const Vector2 side(-direction.y * offset, direction.x * offset);
    const MatrixHit left = matrix.Raycast(from + side, to + side, mask, maxCost);
    // Without an offset both rays are the same, so one walk is enough.
    const MatrixHit right = offset == 0 ? left : matrix.Raycast(from - side, to - side, mask, maxCost);
    // Hits at 0.4 on the left and 0.7 on the right answer the left one. A tie answers the right,
    // and so does a double miss, where `right` is a miss as well.
    return left.hit && (!right.hit || left.fraction < right.fraction) ? left : right;
}

}  // namespace Zorvane::MatrixExtensions
