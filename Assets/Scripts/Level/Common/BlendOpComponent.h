#pragma once

#include "Engine/Render/SpriteRenderer.h"

/// Blends its sprite by the maximum, so that overlapping lights do not add up.
class BlendOpComponent final : public Engine::Component {
    void OnCreated() override {
        RequireComponent<Engine::SpriteRenderer>().GetMaterial().blend = Engine::BlendMode::Max;
    }
};
