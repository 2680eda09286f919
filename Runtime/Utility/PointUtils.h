#pragma once

#include <optional>

#include "Engine/Core/Math.h"

namespace Zorvane::PointUtils {

/// Closer than 1e-5.
inline bool AreSame(Engine::Vector2 a, Engine::Vector2 b) {
    return glm::dot(a - b, a - b) < 9.9999994e-11f;
}

/// Both absent, or both present and the same.
inline bool AreSame(const std::optional<Engine::Vector2>& a, const std::optional<Engine::Vector2>& b) {
    return a && b ? AreSame(*a, *b) : !a && !b;
}

/// The cell whose centre is nearest. Halves go to the even neighbour.
inline Engine::Vector2Int NearestCell(Engine::Vector2 point) {
    return {Engine::Math::RoundToInt(point.x), Engine::Math::RoundToInt(point.y)};
}

inline float ManhattanDistance(Engine::Vector2 a, Engine::Vector2 b) {
    return glm::abs(a.x - b.x) + glm::abs(a.y - b.y);
}

}  // namespace Zorvane::PointUtils
