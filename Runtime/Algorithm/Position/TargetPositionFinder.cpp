/*
 * Lines the mover up with the target's column or row, then walks the cells between them and takes
 * one step only if all are passable.
 */
#include "Runtime/Algorithm/Position/TargetPositionFinder.h"

#include "Runtime/Algorithm/PathUtils.h"
#include "Runtime/Utility/PointUtils.h"

using namespace Engine;

namespace Zorvane {

std::optional<Vector2> TargetPositionFinder::Find(Vector2 position, std::optional<Vector2>) {
    const Vector2 target = _target->Position();
    const Vector2 gap = glm::abs(position - target);
    MoveDirection way;
    Vector2 end = position;
    // With threshold 0.5 and distance 5, a mover at (2, 3) and a target at (2.2, 6) have a gap of
    // (0.2, 3), so the way is up and `end` is (2, 6).
    if (gap.x < _threshold && gap.y <= _distance) {
        way = position.y < target.y ? MoveDirection::Up : MoveDirection::Down;
        end.y = target.y;
    } else if (gap.y < _threshold && gap.x <= _distance) {
        way = position.x < target.x ? MoveDirection::Right : MoveDirection::Left;
        end.x = target.x;
    } else {
        return std::nullopt;
    }

    // `end` keeps the mover's own other coordinate, so stepping along one axis is bound to meet
    // this cell.
    const Vector2Int last = PointUtils::NearestCell(end);
    Vector2Int cell = PointUtils::NearestCell(position);
    while (MatrixExtensions::IsPassable(*_matrix, cell, _mask, _maxCost)) {
        if (cell == last) {
            return PathUtils::FindPosition(position, way);
        }
        cell += MoveDirectionExtensions::ToVector2Int(way);
    }
    return std::nullopt;
}

}  // namespace Zorvane
