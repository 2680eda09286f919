#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "Engine/Core/Math.h"

namespace Engine {

/// A convex piece of a collider, edges included: a circle (one point and a radius), a triangle or a quadrilateral.
struct Shape {
    static Shape Circle(Vector2 center, float radius) { return {{center}, 1, radius}; }
    static Shape Box(const Rect& rect);

    /// Cuts a simple polygon, concave or not and wound either way, into triangles.
    static std::vector<Shape> Triangulate(std::vector<Vector2> outline);

    std::span<const Vector2> Points() const { return {points.data(), count}; }
    bool IsCircle() const { return count == 1; }

    /// A circle stays a circle, and grows by the larger of the two scales.
    Shape Transformed(const Matrix4& matrix) const;
    Rect Extent() const;
    bool Overlaps(const Shape& other) const;

    /// How far a ray with a unit direction travels before it is in the shape.
    std::optional<float> Raycast(Vector2 origin, Vector2 direction) const;

    std::array<Vector2, 4> points{};
    std::size_t count = 0;  ///< Of `points`: 1 for a circle, else 3 or 4.
    float radius = 0;       ///< In the units of the points; only for a circle.
};

inline bool Intersect(const Rect& a, const Rect& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

inline Rect Enclose(const Rect& a, const Rect& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

/// Positive when `b` points to the left of `a`.
inline float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Positive for an anticlockwise polygon.
float SignedArea(std::span<const Vector2> polygon);

}  // namespace Engine
