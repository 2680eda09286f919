#pragma once

#include "Assets/Scripts/Level/Pointer/PointerBehaviour.h"

namespace GamePlay::Activity {

/// Carries its targets along with the finger.
class TouchAndDrag final : public AudibleBehaviour {
public:
    static void Describe(Engine::TypeBuilder<TouchAndDrag>& type);

private:
    void OnFirstFrame() override;
    void Drag() override;

    Objects targets;           ///< Its own object when left empty.
    Engine::Vector2 speed{1};  ///< A factor on the finger's movement on each axis: [1, 0] slides sideways only.
};

/// Rolls its object like a wheel under the finger: a drag to the right turns it clockwise.
class TouchAndRotate final : public AudibleBehaviour {
public:
    static constexpr float DegreesPerUnit = 20;

private:
    void Drag() override;
};

/// Points its object at the finger, like the hand of a clock.
class TouchAndRotate2 final : public FacingBehaviour {
public:
    TouchAndRotate2();

private:
    /// Vibrates even without a sound.
    void PlayAudio(Audio id) const override;
    void Drag() override;
};

/// Grows its targets for as long as it is held, also during a pause.
class TouchChangeLocalScale final : public Engine::Component, public Engine::IColliderPointerHandler {
public:
    static void Describe(Engine::TypeBuilder<TouchChangeLocalScale>& type);

    void OnDragged() override;

private:
    void OnFirstFrame() override;

    std::vector<Engine::Ref<Engine::SceneObject>> targets;  ///< Its own object when left empty.
    Engine::Vector3 delta{0};                               ///< Scale factors added in every frame.
};

}  // namespace GamePlay::Activity
