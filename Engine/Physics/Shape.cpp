/*
 * Geometry of the convex pieces that colliders are made of: outlines are cut into triangles,
 * pieces moved by a matrix and tested against each other and against rays. `Triangulate` takes off
 * corner after corner, with `IsEar` choosing and `SignedArea` telling the winding. `Raycast` asks
 * `Overlaps` first, so the rest of it can count on an origin outside.
 */
#include "Engine/Physics/Shape.h"

#include <box2d/b2_distance.h>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

/// Shapes this close touch, so that rounding cannot take an edge out of its shape.
constexpr float Touching = 1e-5f;

/// Whether the corner of an anticlockwise outline can be cut off without losing or gaining area elsewhere.
bool IsEar(const Shape& corner, const std::vector<Vector2>& outline) {
    const Vector2 a = corner.points[0], b = corner.points[1], c = corner.points[2];
    const auto intrudes = [&](Vector2 point) {
        // Points equal to a corner do not count, since the corners are in the outline too; a point
        // on an edge does.
        return point != a && point != b && point != c && Cross(b - a, point - a) >= 0 && Cross(c - b, point - b) >= 0 &&
               Cross(a - c, point - c) >= 0;
    };
    const float area = SignedArea(corner.Points());
    // A corner without area, doubled or on a straight line, can go at once.
    return area == 0 || (area > 0 && std::ranges::none_of(outline, intrudes));
}

// Needs a unit direction and an origin outside, so that a centre behind means a circle wholly
// behind. With the centre at (5, 3), radius 5 and direction (1, 0), `along` is 5, `aside` 3 and
// half the chord 4: the ray enters after 1.
std::optional<float> RaycastCircle(Vector2 toCenter, float radius, Vector2 direction) {
    const float along = glm::dot(toCenter, direction);
    const float aside = Cross(direction, toCenter);
    if (along < 0 || std::abs(aside) > radius) {
        return std::nullopt;
    }
    return along - std::sqrt(radius * radius - aside * aside);
}

}  // namespace

float SignedArea(std::span<const Vector2> polygon) {
    float twice = 0;
    for (std::size_t index = 2; index < polygon.size(); ++index) {
        twice += Cross(polygon[index - 1] - polygon[0], polygon[index] - polygon[0]);
    }
    return twice / 2;
}

Shape Shape::Box(const Rect& rect) {
    return {{rect.min, Vector2(rect.max.x, rect.min.y), rect.max, Vector2(rect.min.x, rect.max.y)}, 4};
}

std::vector<Shape> Shape::Triangulate(std::vector<Vector2> outline) {
    // `IsEar` takes a positive area for a corner that sticks out, which holds only anticlockwise.
    if (SignedArea(outline) < 0) {
        std::ranges::reverse(outline);
    }
    std::vector<Shape> triangles;
    // An outline that crosses itself runs out of ears: after a round without one, any corner is cut.
    for (std::size_t index = 0, misses = 0; outline.size() >= 3; index = (index + 1) % outline.size()) {
        const std::size_t size = outline.size();
        const Shape corner{{outline[(index + size - 1) % size], outline[index], outline[(index + 1) % size]}, 3};
        if (IsEar(corner, outline) || ++misses > size) {
            // A corner cut for want of an ear may be hollow or flat.
            if (SignedArea(corner.Points()) > 0) {
                triangles.push_back(corner);
            }
            outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(index));
            misses = 0;
        }
    }
    return triangles;
}

Shape Shape::Transformed(const Matrix4& matrix) const {
    const Vector2 xAxis = matrix[0], yAxis = matrix[1], origin = matrix[3];
    Shape result = *this;
    for (Vector2& point : result.points) {
        point = origin + xAxis * point.x + yAxis * point.y;
    }
    result.radius *= std::max(glm::length(xAxis), glm::length(yAxis));
    return result;
}

Rect Shape::Extent() const {
    Rect extent{points[0], points[0]};
    for (const Vector2 point : Points()) {
        extent = Enclose(extent, {point, point});
    }
    return {extent.min - radius, extent.max + radius};
}

bool Shape::Overlaps(const Shape& other) const {
    if (!Intersect(Extent(), other.Extent())) {
        return false;
    }
    b2DistanceInput input;
    // The proxies point into these arrays, which must last until `b2Distance` is done.
    std::array<b2Vec2, 4> own, others;
    const auto describe = [](const Shape& shape, std::array<b2Vec2, 4>& vertices, b2DistanceProxy& proxy) {
        std::ranges::transform(shape.Points(), vertices.begin(),
                               [](Vector2 point) { return b2Vec2(point.x, point.y); });
        proxy.Set(vertices.data(), static_cast<int>(shape.count), shape.radius);
    };
    describe(*this, own, input.proxyA);
    describe(other, others, input.proxyB);
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();
    // Without this a circle would count as its centre alone.
    input.useRadii = true;

    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output.distance <= Touching;
}

std::optional<float> Shape::Raycast(Vector2 origin, Vector2 direction) const {
    if (Overlaps(Circle(origin, 0))) {
        return 0;
    }
    if (IsCircle()) {
        return RaycastCircle(points[0] - origin, radius, direction);
    }
    std::optional<float> nearest;
    for (std::size_t index = 0; index < count; ++index) {
        const Vector2 toEdge = points[index] - origin;
        const Vector2 edge = points[(index + 1) % count] - points[index];
        // A parallel edge has no single crossing; its neighbours meet the ray at its ends.
        if (const float slant = Cross(direction, edge); slant != 0) {
            // Solves origin + direction * distance = point + edge * alongEdge. From (0, 0) along
            // (1, 0), an edge from (3, -1) to (3, 1) has a slant of 2, a distance of 3 and an
            // `alongEdge` of 0.5.
            const float distance = Cross(toEdge, edge) / slant;
            const float alongEdge = Cross(toEdge, direction) / slant;
            if (distance >= 0 && alongEdge >= 0 && alongEdge <= 1) {
                nearest = std::min(distance, nearest.value_or(distance));
            }
        }
    }
    return nearest;
}

}  // namespace Engine
