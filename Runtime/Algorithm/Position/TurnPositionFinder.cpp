/*
 * Tries the exits around the mover in order of preference, relative to its heading, and takes the
 * first that is passable. The way back comes last, so a dead end turns the mover round.
 */
#include "Runtime/Algorithm/Position/TurnPositionFinder.h"

#include <algorithm>

#include "Runtime/Algorithm/PathUtils.h"

using namespace Engine;
using namespace Zorvane::MoveDirectionExtensions;

namespace Zorvane {

std::optional<Vector2> TurnPositionFinder::Find(Vector2 position, std::optional<Vector2> direction) {
    const auto heading = direction ? ToMoveDirection(*direction) : std::nullopt;
    // Turns are relative, so without a heading there is nothing to turn from.
    if (!heading) {
        return std::nullopt;
    }
    const std::vector<PathUtils::Position> exits = PathUtils::FindFourWayPositions(position);
    for (const MoveDirection way :
         {GetTurn(*heading, _isCcw), GetTurn(*heading, !_isCcw), *heading, GetOpposite(*heading)}) {
        // A direction may be absent from the exits; it is then passed over like a blocked one.
        const auto exit = std::ranges::find(exits, std::optional(way), &PathUtils::Position::direction);
        if (exit != exits.end() && MatrixExtensions::IsPassable(*_matrix, exit->cell, _mask, _maxCost)) {
            return exit->cell;
        }
    }
    return std::nullopt;
}

}  // namespace Zorvane
