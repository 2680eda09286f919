#pragma once

#include "Engine/Content/Codec.h"

namespace Engine {

/// A place in a rectangle.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// From (0, 0) for the bottom left to (1, 1) for the top right.
Vector2 ToFraction(Alignment alignment);

/// Where a rectangle hangs in its parent, in fractions of the parent. Along an axis on which `min` and `max` differ,
/// it stretches with the parent.
///
/// In JSON: an `Alignment`; "Stretch"; a bar along an edge or through the middle ("StretchTop", "StretchBottom",
/// "StretchLeft", "StretchRight", "StretchWidth", "StretchHeight"); a point [x, y]; or {"min": [..], "max": [..]}.
struct Anchors {
    Vector2 min{0.5f};  ///< Shares of the parent's size, 0 to 1 from its bottom left.
    Vector2 max{0.5f};  ///< Shares of the parent's size, 0 to 1 from its bottom left.
};

template <>
struct Codec<Anchors> {
    static void Read(Anchors& value, const JsonReader& reader);
};

/// Room kept free inside a rectangle's edges. In JSON: one number, [sides, top and bottom] or
/// [left, top, right, bottom].
struct Insets {
    Rect Shrink(const Rect& rect) const { return {rect.min + Vector2(left, bottom), rect.max - Vector2(right, top)}; }
    Vector2 Total() const { return {left + right, top + bottom}; }

    float left = 0;    ///< Canvas units.
    float top = 0;     ///< Canvas units.
    float right = 0;   ///< Canvas units.
    float bottom = 0;  ///< Canvas units.
};

template <>
struct Codec<Insets> {
    static void Read(Insets& value, const JsonReader& reader);
};

}  // namespace Engine
