/*
 * Steps one cell further along the current heading, and answers nothing without a heading that
 * maps to a move direction or when the next cell is not passable within the mask and cost limit.
 */
#include "Runtime/Algorithm/Position/StraightPositionFinder.h"

#include "Runtime/Algorithm/PathUtils.h"

using namespace Engine;
using namespace Zorvane::MoveDirectionExtensions;

namespace Zorvane {

std::optional<Vector2> StraightPositionFinder::Find(Vector2 position, std::optional<Vector2> direction) {
    const auto heading = direction ? ToMoveDirection(*direction) : std::nullopt;
    const auto cell = heading ? PathUtils::FindPosition(position, *heading) : std::nullopt;
    if (!cell || !MatrixExtensions::IsPassable(*_matrix, *cell, _mask, _maxCost)) {
        return std::nullopt;
    }
    return *cell;
}

}  // namespace Zorvane
