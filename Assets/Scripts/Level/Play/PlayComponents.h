#pragma once

#include <vector>

#include "Assets/Scripts/Level/Auto/AutoComponent.h"
#include "Engine/Physics/ContactListeners.h"

namespace Engine {
class ParticleSystem;
}

/// A component that does nothing until another one plays it, as a spawner does with what it spawns.
class PlayComponent : public Engine::Component, public IPlay {
public:
    static void Describe(Engine::TypeBuilder<PlayComponent>& type) { type.Base<Component, IPlay>(); }

    Engine::SceneObject& SceneObject() const override { return Owner(); }
    void Play() override {}
    void End() override {}
};

/// Gives its body, if it has one, a random push for one physics step.
class AddForcePlayComponent final : public PlayComponent {
public:
    struct Range {
        static void Describe(Engine::TypeBuilder<Range>& type);

        float from = 0;  ///< Newtons, a world unit being a metre.
        float to = 0;    ///< Newtons.
    };

    static void Describe(Engine::TypeBuilder<AddForcePlayComponent>& type);

    void Play() override;

private:
    Range _xAxis;
    Range _yAxis;
};

/// Starts its particle system.
class ParticlePlayComponent final : public PlayComponent {
public:
    static void Describe(Engine::TypeBuilder<ParticlePlayComponent>& type);

    void Play() override;

    /// Runs every second after `Play`.
    void End() override;

private:
    bool _killOnEnd = false;  ///< Destroys its object once the particles have stopped.
    Engine::Ref<Engine::ParticleSystem> _particleSystem;
};

/// Grows its object step by step while something is in its trigger, like foam under a sponge.
class OnTriggerAndScalePlayComponent final : public PlayComponent,
                                             public IActionRealtime,
                                             public Engine::ITriggerListener {
public:
    static void Describe(Engine::TypeBuilder<OnTriggerAndScalePlayComponent>& type);

    /// One step, unless the pause after the last one is still running.
    void Play() override;

    /// Back to the scale that it started with.
    void ResetDefault();

    void OnTriggerOverlap(Engine::Collider& other) override;

private:
    void OnCreated() override;

    /// False for a touch target that the player holds still.
    bool Rubs(const Engine::SceneObject& object);

    bool _doNothing = false;  ///< Leaves the growing to `Play`.
    std::vector<Engine::Ref<Engine::SceneObject>> _touchTarget;
    float _deltaScale = 0;         ///< Added to the scale factor at each step.
    float _timeDelay = 0;          ///< Seconds between steps.
    Engine::Vector3 _maxScale{0};  ///< Scale factors that it grows no further than.

    Engine::Vector3 _scaleCached{1};  ///< Scale factors that it started with.
    float _counter = 0;               ///< Seconds left of the pause; stops while paused.
    bool _canScale = true;
    std::vector<Engine::Vector3> _lastPosTarget;
};
