/*
 * Runs a finder once for a whole batch of destinations and then reads a trace for each, in the
 * order given. The overload for points picks their cells, reuses the search over cells, and turns
 * the traces into measured paths. The single forms pass a batch of one.
 */
#include "Runtime/Algorithm/Path/PathFinderExtensions.h"

#include <algorithm>

#include "Runtime/Algorithm/Path/SplitPathFinder.h"
#include "Runtime/Utility/PointUtils.h"

using namespace Engine;

namespace Zorvane::PathFinderExtensions {

std::shared_ptr<IPathFinder> Split(std::shared_ptr<IPathFinder> finder, float maxDistance, int maxPoints) {
    return std::make_shared<SplitPathFinder>(std::move(finder), maxDistance, maxPoints);
}

std::vector<PathTrace> Find(IPathFinder& finder, Vector2 source, std::span<const Vector2Int> destinations) {
    finder.Process(source, destinations);
    std::vector<PathTrace> traces;
    for (const Vector2Int destination : destinations) {
        traces.push_back(finder.Trace(destination));
    }
    return traces;
}

std::vector<std::optional<Path>> Find(IPathFinder& finder, Vector2 source, std::span<const Vector2> destinations) {
    std::vector<Vector2Int> cells(destinations.size());
    std::ranges::transform(destinations, cells.begin(), PointUtils::NearestCell);
    const std::vector<PathTrace> traces = Find(finder, source, cells);

    std::vector<std::optional<Path>> paths(traces.size());
    for (std::size_t index = 0; index < traces.size(); ++index) {
        if (traces[index]) {
            // The exact point goes in, not its cell, so the length includes the last stretch to
            // it; an unreached destination stays empty at its own index.
            paths[index] = PathUtils::NormalizePath(source, destinations[index], *traces[index]);
        }
    }
    return paths;
}

PathTrace FindSingle(IPathFinder& finder, Vector2Int source, Vector2Int destination) {
    // The span covers the one parameter, so exactly one trace comes back for `front` to take.
    return std::move(Find(finder, source, std::span(&destination, 1)).front());
}

std::optional<Path> FindSingle(IPathFinder& finder, Vector2 source, Vector2 destination) {
    return std::move(Find(finder, source, std::span(&destination, 1)).front());
}

}  // namespace Zorvane::PathFinderExtensions
