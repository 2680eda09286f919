#pragma once

#include <optional>

#include "Engine/Core/Math.h"

namespace Zorvane {

enum class MoveDirection { Left, Right, Up, Down };

/// A value that is none of the four directions is an error.
namespace MoveDirectionExtensions {

Engine::Vector2 ToVector2(MoveDirection direction);
Engine::Vector2Int ToVector2Int(MoveDirection direction);

/// Degrees counter-clockwise from Right.
float ComputeAngle(MoveDirection direction);

MoveDirection GetOpposite(MoveDirection direction);
MoveDirection GetLeftTurn(MoveDirection direction);
MoveDirection GetRightTurn(MoveDirection direction);
MoveDirection GetTurn(MoveDirection direction, bool isCcw);

/// The number of quarter turns, 0..3, from `direction` to `other`.
int GetDelta(MoveDirection direction, MoveDirection other, bool isCcw);

bool IsVertical(MoveDirection direction);

/// An angle that is no multiple of 90 degrees is logged and answers Right.
MoveDirection ToMoveDirection(float angle);

/// None unless the vector lies on exactly one axis.
std::optional<MoveDirection> ToMoveDirection(Engine::Vector2 vector);

}  // namespace MoveDirectionExtensions
}  // namespace Zorvane
