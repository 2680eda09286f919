#pragma once

#include <vector>

#include "Engine/Content/Codec.h"
#include "Engine/Core/Math.h"

namespace Engine {

/// The blend at `time` of keys that are spread evenly over 0..1. There must be at least one.
template <class T>
T EvaluateKeys(const std::vector<T>& keys, float time) {
    const int last = static_cast<int>(keys.size()) - 1;
    const float place = time * static_cast<float>(last);
    const int before = std::clamp(Math::FloorToInt(place), 0, last);
    return Math::Lerp(keys[before], keys[std::min(before + 1, last)], place - static_cast<float>(before));
}

/// The key into whose equal share of 0..1 `chance` falls. There must be at least one.
template <class T>
const T& PickKey(const std::vector<T>& keys, float chance) {
    const int count = static_cast<int>(keys.size());
    return keys[std::clamp(Math::FloorToInt(chance * static_cast<float>(count)), 0, count - 1)];
}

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
