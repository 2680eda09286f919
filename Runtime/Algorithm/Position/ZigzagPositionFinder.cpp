/*
 * Asks the wrapped finder for a goal, but uses only the direction to it, turned to one side, for a
 * leg that a raycast may shorten.
 */
#include "Runtime/Algorithm/Position/ZigzagPositionFinder.h"

#include <cmath>

using namespace Engine;

namespace Zorvane {
namespace {

Vector2 Rotate(Vector2 vector, float degrees) {
    const float sine = std::sin(glm::radians(degrees));
    const float cosine = std::cos(glm::radians(degrees));
    return {vector.x * cosine - vector.y * sine, vector.x * sine + vector.y * cosine};
}

}  // namespace

std::optional<Vector2> ZigzagPositionFinder::Find(Vector2 position, std::optional<Vector2> direction) {
    const std::optional<Vector2> goal = _finder->Find(position, direction);
    if (!goal) {
        return std::nullopt;
    }
    const Vector2 straight = Math::Normalized(*goal - position);
    // Bends to the side of the last leg on which the goal lies. With `straight` (1, 0) and a last
    // leg of (0.7, -0.7), -0.7 < 0 bends left; after (0.7, 0.7), 0.7 < 0 fails and it bends right.
    const bool bendLeft = !direction || straight.x * direction->y < straight.y * direction->x;
    const Vector2 heading = Rotate(straight, bendLeft ? _angle : -_angle);
    const Vector2 end = position + heading * _width;
    const auto [hit, fraction] = _matrix->Raycast(position, end, _mask, _raycastMaxCost);
    return hit ? Math::Lerp(position, end, fraction) - heading * 0.5f : end;
}

}  // namespace Zorvane
