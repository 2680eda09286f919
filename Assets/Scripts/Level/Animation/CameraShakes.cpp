/*
 * Shakes the main camera, either at chosen moments of an object's life or when the object is
 * pressed or released. ShakeCamera's life-cycle hooks all pass through CheckAndPlay, which filters
 * the moment and applies the delay before Play.
 */
#include "Assets/Scripts/Level/Animation/CameraShakes.h"

#include "Assets/Scripts/Level/Core/Settings.h"
#include "Engine/Render/Camera.h"

using namespace Engine;

namespace GamePlay::Animation {

void ShakeCamera::Describe(TypeBuilder<ShakeCamera>& type) {
    type.Base<Component>()
        .Field("delay", &ShakeCamera::delay)
        .Field("shakeOn", &ShakeCamera::shakeOn)
        .Field("shakePreset", &ShakeCamera::shakePreset);
}

void ShakeCamera::CheckAndPlay(Services::ESceneObjectState moment) {
    // A moment listed twice still gives one shake, since only a count of zero matters.
    if (std::ranges::count(shakeOn, moment) == 0) {
        return;
    }
    // The default delay of -1 shakes at once, as 0 does.
    if (delay > 0) {
        CallLater(delay, [this] { Play(); });
    } else {
        Play();
    }
}

void ShakeCamera::Play() const {
    if (Camera::FindMain()) {  // When the scene ends, the camera may go first.
        CameraController::Main().Shake(shakePreset);
    }
}

void TouchShakeCamera::Describe(TypeBuilder<TouchShakeCamera>& type) {
    type.Base<Component>()
        .Field("mouseDown", &TouchShakeCamera::mouseDown)
        .Field("mouseUp", &TouchShakeCamera::mouseUp)
        .Field("shakePreset", &TouchShakeCamera::shakePreset);
}

void TouchShakeCamera::OnPressed() {
    // A press during a pause is ignored.
    if (mouseDown && !Settings::isPaused) {
        Shake();
    }
}

void TouchShakeCamera::OnReleased() {
    if (mouseUp) {
        Shake();
    }
}

}  // namespace GamePlay::Animation
