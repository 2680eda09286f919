#pragma once

#include "Engine/Tween/Tween.h"
#include "Runtime/Manager/Entity/Entity.h"

namespace Engine {
class ParticleSystem;
}

namespace App {

/// The hammer that jumps from the build button to a part.
class HammerFlyEffect final : public Zorvane::Entity {
public:
    static void Describe(Engine::TypeBuilder<HammerFlyEffect>& type);

    /// Degrees.
    HammerFlyEffect& SetRandomRotation(float min, float max);
    HammerFlyEffect& SetJumpHeight(float height);
    HammerFlyEffect& SetRandomStartDelay(float delay);

    /// Flies on its world's time, and goes back to the pool. False when it was stopped on the way.
    Engine::Task<bool> Animate(float duration, Engine::Vector2 from, Engine::Vector2 to);

private:
    void OnCreated() override;
    Engine::Tween BuildAnimation(float duration, Engine::Vector2 from, Engine::Vector2 to);

    float _minRotation = 0;       ///< Degrees, counter-clockwise.
    float _maxRotation = 0;       ///< Degrees, counter-clockwise.
    float _jumpHeight = 0;        ///< World units.
    float _randomStartDelay = 0;  ///< Seconds, at most.
    Engine::Tween _tween;
};

/// The celebration of a finished area. It goes back to the pool when its particles have stopped.
class BuildingCompleteEffect final : public Zorvane::Entity {
public:
    static void Describe(Engine::TypeBuilder<BuildingCompleteEffect>& type);

    void Play();

private:
    void OnCreated() override;

    Engine::Ref<Engine::ParticleSystem> _particle;
};

}  // namespace App
