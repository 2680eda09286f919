/*
 * Converts the four directions to and from steps and angles, and turns them. A single table holds
 * each direction's step, angle and left turn. The other turns are built from left turns alone: two
 * make the opposite and three make a right turn. GetDelta in its way counts turns until the
 * directions match, and the search by angle compares against the table's angles.
 */
#include "Runtime/Utility/MoveDirection.h"

#include <array>
#include <cmath>
#include <stdexcept>

#include "Engine/Core/Log.h"

using namespace Engine;

namespace Zorvane::MoveDirectionExtensions {
namespace {

using enum MoveDirection;

struct Traits {
    Vector2Int step;
    float angle;
    MoveDirection leftTurn;
};

const Traits& TraitsOf(MoveDirection direction) {
    // The value of the enum is the index, so the rows must stay in its order: Left, Right, Up,
    // Down. A row's left turn must be the direction 90 degrees further on: Up at 90 leads to Left
    // at 180, and Down at 270 leads round to Right at 0.
    static constexpr std::array<Traits, 4> Table{
        {{{-1, 0}, 180, Down}, {{1, 0}, 0, Up}, {{0, 1}, 90, Left}, {{0, -1}, 270, Right}}};
    // A negative value becomes a huge index here, so the one comparison below catches both ends.
    const auto index = static_cast<std::size_t>(direction);
    if (index >= Table.size()) {
        throw std::out_of_range(fmt::format("Invalid direction: {}", static_cast<int>(direction)));
    }
    return Table[index];
}

}  // namespace

Vector2 ToVector2(MoveDirection direction) {
    return ToVector2Int(direction);
}

Vector2Int ToVector2Int(MoveDirection direction) {
    return TraitsOf(direction).step;
}

float ComputeAngle(MoveDirection direction) {
    return TraitsOf(direction).angle;
}

MoveDirection GetOpposite(MoveDirection direction) {
    return GetLeftTurn(GetLeftTurn(direction));
}

MoveDirection GetLeftTurn(MoveDirection direction) {
    return TraitsOf(direction).leftTurn;
}

MoveDirection GetRightTurn(MoveDirection direction) {
    // For Up, the opposite is Down, and a left turn from there gives Right.
    return GetLeftTurn(GetOpposite(direction));
}

MoveDirection GetTurn(MoveDirection direction, bool isCcw) {
    return isCcw ? GetLeftTurn(direction) : GetRightTurn(direction);
}

int GetDelta(MoveDirection direction, MoveDirection other, bool isCcw) {
    // From Up to Right it takes 3 turns counter-clockwise, by way of Left and Down, but 1
    // clockwise. Equal directions give 0. From a valid direction, four tries cover all there are,
    // so only an invalid `other` gets to the throw.
    for (int turns = 0; turns < 4; ++turns, direction = GetTurn(direction, isCcw)) {
        if (direction == other) {
            return turns;
        }
    }
    throw std::invalid_argument("Invalid delta");
}

bool IsVertical(MoveDirection direction) {
    return direction == Up || direction == Down;
}

MoveDirection ToMoveDirection(float angle) {
    for (const MoveDirection direction : {Right, Up, Left, Down}) {
        // The remainder drops whole turns, so -90 matches Down: -90 - 270 = -360, which leaves 0.
        // The tolerance, in degrees, takes in rounding errors.
        if (std::abs(std::remainder(angle - ComputeAngle(direction), 360.0f)) < 0.001f) {
            return direction;
        }
    }
    Log::Exception(std::make_exception_ptr(std::invalid_argument(fmt::format("Invalid angle: {0}", angle))));
    return Right;
}

std::optional<MoveDirection> ToMoveDirection(Vector2 vector) {
    // The length doesn't matter, but the zero is compared exactly: (0, -3) is Down, while (0.001,
    // 1) has no direction.
    if (vector.x != 0 && vector.y == 0) {
        return vector.x > 0 ? Right : Left;
    }
    if (vector.x == 0 && vector.y != 0) {
        return vector.y > 0 ? Up : Down;
    }
    return std::nullopt;
}

}  // namespace Zorvane::MoveDirectionExtensions
