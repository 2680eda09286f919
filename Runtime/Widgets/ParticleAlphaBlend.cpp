/*
 * Recolours the particle system on the same object once, when the component is created. The start
 * colour is always changed, the colour over lifetime only if there is one. The ParticleColor
 * version of ApplyColor picks out the colours that the mode uses and passes each to the version
 * for a single colour.
 */
#include "Runtime/Widgets/ParticleAlphaBlend.h"

#include "Engine/Render/ParticleSystem.h"

using namespace Engine;

namespace Zorvane {

ParticleColor ParticleAlphaBlend::ApplyColor(ParticleColor gradient) {
    switch (gradient.mode) {
        case ParticleColorMode::TwoColors:
            gradient.colorMin = ApplyColor(gradient.colorMin);
            // Two colours also use colorMax, which the next case changes for both modes.
            [[fallthrough]];
        case ParticleColorMode::Color:
            gradient.colorMax = ApplyColor(gradient.colorMax);
            return gradient;
        case ParticleColorMode::Gradient:
            // The parameter is a copy, so its keys can be changed in place.
            for (Color& key : gradient.gradientMax.keys) {
                key = ApplyColor(key);
            }
            return gradient;
        default:
            throw std::invalid_argument("mode");
    }
}

void ParticleAlphaBlend::OnCreated() {
    auto& particles = RequireComponent<ParticleSystem>();
    // Both are worked out before either is set, so that a failure changes nothing.
    ParticleColor start = ApplyColor(particles.StartColor());
    if (const auto& overLifetime = particles.ColorOverLifetime()) {
        particles.SetColorOverLifetime(ApplyColor(*overLifetime));
    }
    particles.SetStartColor(std::move(start));
}

}  // namespace Zorvane
