#pragma once

#include "Assets/Scripts/Services/ESceneObjectState.h"
#include "Engine/Input/ColliderPointerHandler.h"
#include "Engine/Render/CameraController.h"

namespace GamePlay::Animation {

/// Shakes the camera at moments of its object's life.
class ShakeCamera final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ShakeCamera>& type);

    void CheckAndPlay(Services::ESceneObjectState moment);
    void Play() const;

private:
    using enum Services::ESceneObjectState;

    void OnCreated() override { CheckAndPlay(Created); }
    void OnEnabled() override { CheckAndPlay(Enabled); }
    void OnFirstFrame() override { CheckAndPlay(FirstFrame); }
    void OnDisabled() override { CheckAndPlay(Disabled); }
    void OnDestroyed() override { CheckAndPlay(Destroyed); }

    float delay = -1;  ///< Seconds after the moment, when above 0.
    std::vector<Services::ESceneObjectState> shakeOn{Enabled};
    std::shared_ptr<Engine::ShakePreset> shakePreset;  ///< The camera's first when not set.
};

/// Shakes the camera when it is pressed or released.
class TouchShakeCamera final : public Engine::Component, public Engine::IColliderPointerHandler {
public:
    static void Describe(Engine::TypeBuilder<TouchShakeCamera>& type);

    void Shake() const { Engine::CameraController::Main().Shake(shakePreset); }

    void OnPressed() override;
    void OnReleased() override;

private:
    bool mouseDown = false;
    bool mouseUp = false;
    std::shared_ptr<Engine::ShakePreset> shakePreset;  ///< The camera's first when not set.
};

}  // namespace GamePlay::Animation
