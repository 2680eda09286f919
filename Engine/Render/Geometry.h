#pragma once

#include <array>

#include "Engine/Core/Math.h"

/// Sums on rectangles.
namespace Engine::Geometry {

inline bool IsEmpty(Rect rect) {
    return !(rect.min.x < rect.max.x && rect.min.y < rect.max.y);
}

inline Rect Intersection(Rect a, Rect b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

inline Rect Union(Rect a, Rect b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

/// Bottom left, top left, top right, bottom right.
inline std::array<Vector2, 4> CornersOf(Rect rect) {
    return {rect.min, {rect.min.x, rect.max.y}, rect.max, {rect.max.x, rect.min.y}};
}

/// The point at these fractions of the rectangle, from its bottom left.
inline Vector2 PointIn(Rect rect, Vector2 fractions) {
    return rect.min + rect.Size() * fractions;
}

/// The upright box round a rectangle of the space with that origin and those axes.
inline Rect Transformed(Rect rect, Vector2 origin, Vector2 xAxis, Vector2 yAxis) {
    const Vector2 center = origin + xAxis * rect.Center().x + yAxis * rect.Center().y;
    const Vector2 extents = (glm::abs(xAxis * rect.Size().x) + glm::abs(yAxis * rect.Size().y)) * 0.5f;
    return {center - extents, center + extents};
}

inline Rect Transformed(Rect rect, const Matrix4& transform) {
    return Transformed(rect, transform[3], transform[0], transform[1]);
}

}  // namespace Engine::Geometry
