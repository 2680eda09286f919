#include "Runtime/Algorithm/Position/ChasePositionFinder.h"

#include "Runtime/Algorithm/Path/PathFinderExtensions.h"
#include "Runtime/Utility/PointUtils.h"

using namespace Engine;

namespace Zorvane {

std::optional<Vector2> ChasePositionFinder::Find(Vector2 position, std::optional<Vector2>) {
    const Vector2 target = _target->Position();
    if (PointUtils::AreSame(target, position)) {
        return target;
    }
    const Vector2 gap = glm::abs(target - position);
    if (gap.x > _distanceX || gap.y > _distanceY || gap.x + gap.y > _distance) {
        return std::nullopt;
    }
    const std::optional<Path> path = PathFinderExtensions::FindSingle(*_pathFinder, position, target);
    if (!path || path->length > _distance) {
        return std::nullopt;
    }
    // The path to a target on the chaser's own cell is just the point where it stands.
    return path->points.empty() || path->points.front() == position ? target : path->points.front();
}

}  // namespace Zorvane
