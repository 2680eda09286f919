/*
 * Chooses the parent of each step in a search at any angle. ThetaStarPathStrategy casts its rays
 * when a cell is offered, and takes the grid step if the view is blocked.
 * LazyThetaStarPathStrategy offers the straight step unchecked and leaves the test to SetVertex,
 * which runs as the cell is closed and may name another parent.
 */
#include "Runtime/Algorithm/Path/Internal/PathStrategies.h"

#include <algorithm>

using namespace Engine;

namespace Zorvane::Internal {
namespace {

Vector2 OriginOf(const IPathFinderInvoker& invoker, PathParent parent) {
    return parent.fromSource ? invoker.Source() : Vector2(parent.cell);
}

bool CanSee(const IPathFinderInvoker& invoker, PathParent parent, Vector2Int cell, SightRule sight) {
    return invoker.IsLineOfSight(OriginOf(invoker, parent), cell, sight.raycastMaxCost, sight.raycastOffset);
}

// Counts distance alone, without the costs of the cells crossed: from a parent at (0, 0) with cost
// 2 to (3, 4) is 2 + 5 = 7. The source point need not be a cell, so it is not looked up.
PathStep StraightFrom(const IPathFinderInvoker& invoker, PathParent parent, Vector2Int cell) {
    const float distance = glm::distance(OriginOf(invoker, parent), Vector2(cell));
    return {parent.fromSource ? distance : invoker.GetCost(parent.cell) + distance, parent};
}

bool LeadsTo(const IPathFinderInvoker& invoker, Vector2Int from, Vector2Int to) {
    const auto neighbors = invoker.GetNeighborPositions(from);
    return std::ranges::find(neighbors, to, &Neighbor::cell) != neighbors.end();
}

}  // namespace

PathStep ThetaStarPathStrategy::ComputeCost(const IPathFinderInvoker& invoker, PathParent parent, Vector2Int cell,
                                            Vector2Int next, float cost, float currentCost) const {
    const PathStep straight = StraightFrom(invoker, parent, next);
    // The cheap comparison goes first, so no rays are cast for a step that could not win.
    if (straight.cost < currentCost && CanSee(invoker, parent, next, _sight)) {
        return straight;
    }
    return {cost + 1, {.cell = cell}};
}

std::optional<PathStep> LazyThetaStarPathStrategy::SetVertex(const IPathFinderInvoker& invoker, PathParent parent,
                                                             Vector2Int cell) const {
    if (CanSee(invoker, parent, cell, _sight)) {
        return std::nullopt;
    }
    std::optional<PathStep> best;
    // Parents are taken from closed cells only, so none of them can descend from this one and no
    // loop can form.
    for (const auto [neighbor, cost] : invoker.GetNeighborPositions(cell)) {
        // A link that leaves the cell is no way into it.
        if (invoker.IsClosed(neighbor) && LeadsTo(invoker, neighbor, cell)) {
            const float candidate = (invoker.IsDestination(neighbor) ? 0 : cost) + invoker.GetCost(neighbor) + 1;
            if (!best || candidate < best->cost) {
                best = {candidate, {.cell = neighbor}};
            }
        }
    }
    // With no such neighbour, the cell that made the latest accepted offer becomes the parent.
    return best ? *best : invoker.GetOfferedStep(cell);
}

PathStep LazyThetaStarPathStrategy::ComputeCost(const IPathFinderInvoker& invoker, PathParent parent, Vector2Int,
                                                Vector2Int next, float, float) const {
    // May prove too low if the view is blocked; SetVertex settles that later.
    return StraightFrom(invoker, parent, next);
}

}  // namespace Zorvane::Internal
