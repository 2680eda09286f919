#pragma once

#include <vector>

#include "Engine/Content/Codec.h"
#include "Engine/Core/Math.h"

namespace Engine {

/// Colours blended over 0..1. In JSON, a list of evenly spaced colours.
struct Gradient {
    /// White when there are no keys.
    Color Evaluate(float time) const;

    std::vector<Color> keys;
};

template <>
struct Codec<Gradient> {
    static void Read(Gradient& value, const JsonReader& reader) { ReadValue(value.keys, reader); }
};

enum class ParticleColorMode { Color, Gradient, TwoColors, TwoGradients, RandomColor };

/// A colour that may vary with time and from particle to particle. In JSON one of: a colour, a gradient,
/// {"between": [two colours or two gradients]}, {"oneOf": [colours]}.
struct ParticleColor {
    /// Both arguments are 0..1; `chance` is the particle's own.
    Color Evaluate(float time, float chance) const;

    ParticleColorMode mode = ParticleColorMode::Color;
    Color colorMin;
    Color colorMax;  ///< Also the single colour.
    Gradient gradientMin;
    Gradient gradientMax;  ///< Also the single gradient, and the colours to pick from.
};

template <>
struct Codec<ParticleColor> {
    static void Read(ParticleColor& value, const JsonReader& reader);
};

}  // namespace Engine
