#pragma once

#include "Engine/Render/Gradient.h"
#include "Engine/Scene/Component.h"

namespace Zorvane {

/// Halves the colours of the particle system on its object, for particles authored at double brightness.
class ParticleAlphaBlend : public Engine::Component {
public:
    /// Alpha is kept. Two gradients and random colours are an error.
    static Engine::ParticleColor ApplyColor(Engine::ParticleColor gradient);
    static Engine::Color ApplyColor(Engine::Color color) { return color * Engine::Color{0.5f, 0.5f, 0.5f, 1}; }

protected:
    void OnCreated() override;
};

}  // namespace Zorvane
