/*
 * Works out a colour from a time and a chance, and reads such colours from JSON, where the shape
 * of the value decides the mode. Single forms are kept in the max fields, which is where Evaluate
 * looks for them.
 */
#include "Engine/Render/Gradient.h"

namespace Engine {

Color Gradient::Evaluate(float time) const {
    return keys.empty() ? Color() : EvaluateKeys(keys, time);
}

Color ParticleColor::Evaluate(float time, float chance) const {
    switch (mode) {
        case ParticleColorMode::Gradient:
            // With three keys, time 0.75 falls at place 1.5, halfway between the second and the
            // third.
            return gradientMax.Evaluate(time);
        case ParticleColorMode::TwoColors:
            return Math::Lerp(colorMin, colorMax, chance);
        case ParticleColorMode::TwoGradients:
            return Math::Lerp(gradientMin.Evaluate(time), gradientMax.Evaluate(time), chance);
        case ParticleColorMode::RandomColor:
            // With four keys, chance 0.6 gives 2.4 and so the third key; chance 1 is clamped to
            // the last.
            return gradientMax.keys.empty() ? Color() : PickKey(gradientMax.keys, chance);
        default:
            return colorMax;
    }
}

// Each branch assigns the whole value, so fields it does not name return to their defaults. An
// array is taken as a gradient, so a colour cannot be written as one.
void Codec<ParticleColor>::Read(ParticleColor& value, const JsonReader& reader) {
    if (reader.IsArray()) {
        value = {.mode = ParticleColorMode::Gradient, .gradientMax = ReadValue<Gradient>(reader)};
    } else if (reader.IsObject() && reader.Has("oneOf")) {
        value = {.mode = ParticleColorMode::RandomColor, .gradientMax = ReadValue<Gradient>(reader.Member("oneOf"))};
    } else if (reader.IsObject() && reader.Has("between")) {
        const JsonReader ends = reader.Member("between");
        if (ends.Size() != 2) {
            ends.Fail("expected two colours or two gradients");
        }
        // The first end decides how both are read.
        if (ends.Element(0).IsArray()) {
            value = {.mode = ParticleColorMode::TwoGradients,
                     .gradientMin = ReadValue<Gradient>(ends.Element(0)),
                     .gradientMax = ReadValue<Gradient>(ends.Element(1))};
        } else {
            value = {ParticleColorMode::TwoColors, ReadValue<Color>(ends.Element(0)),
                     ReadValue<Color>(ends.Element(1))};
        }
    } else {
        value = {.colorMax = ReadValue<Color>(reader)};
    }
}

}  // namespace Engine
