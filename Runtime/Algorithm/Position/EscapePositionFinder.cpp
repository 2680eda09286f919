/*
 * Picks a neighbouring cell by searching once from the target to all of them and taking the one
 * with the longest path; when the target is farther off, the choice is left to
 * `RandomPositionFinder`.
 */
#include "Runtime/Algorithm/Position/EscapePositionFinder.h"

#include <algorithm>

#include "Runtime/Algorithm/Path/PathFinderExtensions.h"
#include "Runtime/Algorithm/Position/RandomPositionFinder.h"
#include "Runtime/Utility/PointUtils.h"

using namespace Engine;

namespace Zorvane {

std::optional<Vector2> EscapePositionFinder::Find(Vector2 position, std::optional<Vector2>) {
    const Vector2 target = _target->Position();
    if (PointUtils::ManhattanDistance(target, position) > _distance + 2) {
        return RandomPositionFinder(_matrix, _mask).Find(position, std::nullopt);
    }

    std::vector<Vector2> candidates;
    for (const Neighbor& neighbor : MatrixExtensions::GetNeighborPositions(*_matrix, position, _mask)) {
        candidates.push_back(neighbor.cell);
    }
    const auto paths = PathFinderExtensions::Find(*_pathFinder, target, candidates);
    // An unreachable neighbour counts as -1, below every real length, so it can win only when none
    // can be reached. Ties go to the first.
    const auto longest = std::ranges::max_element(paths, {}, [](const auto& path) { return path ? path->length : -1; });
    if (longest == paths.end() || !*longest) {
        return std::nullopt;
    }
    return candidates[longest - paths.begin()];
}

}  // namespace Zorvane
