#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <optional>
#include <string_view>

namespace Engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector2Int = glm::ivec2;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

/// Not premultiplied; each channel 0..1.
struct Color {
    float r = 1;  ///< 0 to 1.
    float g = 1;  ///< 0 to 1.
    float b = 1;  ///< 0 to 1.
    float a = 1;  ///< 0 to 1; 0 is clear.

    /// Reads "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    bool operator==(const Color&) const = default;
};

/// An axis-aligned rectangle, y up, edges included.
struct Rect {
    Vector2 min{0};  ///< The bottom left corner, in the rectangle's own units.
    Vector2 max{0};  ///< The top right corner.

    Vector2 Size() const { return max - min; }
    Vector2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vector2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box, faces included. That of a flat thing has no depth and lies at the thing's z.
struct Bounds {
    Vector3 min{0};  ///< The least corner, in the box's own units.
    Vector3 max{0};  ///< The greatest corner.

    Vector3 Size() const { return max - min; }
    Vector3 Extents() const { return Size() * 0.5f; }
    Vector3 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vector3 point) const { return Intersects({point, point}); }
    bool Intersects(const Bounds& other) const {
        return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
    }
};

namespace Math {

/// Equal but for rounding.
bool Approximately(float a, float b);

/// These saturate instead of overflowing, and answer 0 for not-a-number.
int TruncateToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
int RoundToInt(double value);  ///< Halves go to the even neighbour.

/// From `a` to `b` with `t` held to 0..1.
template <class T>
T Lerp(const T& a, const T& b, float t) {
    return a + (b - a) * glm::clamp(t, 0.0f, 1.0f);
}

/// At most `maxDistance` from `from` towards `to`, never past it.
template <class T>
T MoveTowards(const T& from, const T& to, float maxDistance) {
    const float distance = glm::distance(from, to);
    return distance <= maxDistance || distance == 0 ? to : from + (to - from) * (maxDistance / distance);
}

/// The unit vector, or zero for a vector too short to have a direction.
template <class T>
T Normalized(const T& vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : T(0);
}

/// Wraps into 0..length, the upper end excluded. A length that is not positive gives 0.
float Repeat(float value, float length);

/// The shortest turn from one angle to another, -180..180 degrees.
float DeltaAngle(float from, float to);

/// Degrees about z, then x, then y.
Quaternion FromEuler(Vector3 degrees);

/// The inverse of `FromEuler`, each angle in 0..360.
Vector3 ToEuler(Quaternion rotation);

}  // namespace Math
}  // namespace Engine
