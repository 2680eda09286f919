/*
 * Turns raw pointer events into a press that respects the pause, and builds sounds and facing the
 * finger on top of it. OnPressed decides whether the press counts, and the later events go by that
 * decision. Derived classes override Press, Drag and Release, and those that override an audible
 * or facing version have to call it to keep its effect.
 */
#include "Assets/Scripts/Level/Pointer/PointerBehaviour.h"

#include "Assets/Scripts/Level/Core/Settings.h"
#include "Assets/Scripts/Utils/PindleUtils.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Camera.h"

using namespace Engine;
using namespace Pindle::Utils;

namespace GamePlay::Activity {

void PointerBehaviour::OnPressed() {
    _held = !Settings::isPaused;
    if (_held) {
        _mouseDownPosition = _oldPosition = GetMouseWorldPosition();
        Press();
    }
}

void PointerBehaviour::OnDragged() {
    if (_held && !Settings::isPaused) {
        Drag();
        // Stored after Drag, because Step measures from it. It stands still during a pause, so the
        // first drag afterwards gets all the movement made meanwhile as one step.
        _oldPosition = GetMouseWorldPosition();
    }
}

void PointerBehaviour::OnReleased() {
    // The flag is cleared first, so IsHeld is already false inside Release.
    if (std::exchange(_held, false)) {
        Release();
    }
}

Vector2 PointerBehaviour::Travel() const {
    return Vector2(GetMouseWorldPosition()) - _mouseDownPosition;
}

Vector2 PointerBehaviour::Step() const {
    return Vector2(GetMouseWorldPosition()) - _oldPosition;
}

void AudibleBehaviour::Describe(TypeBuilder<AudibleBehaviour>& type) {
    type.Base<PointerBehaviour>()
        .Field("audioMouseDown", &AudibleBehaviour::audioMouseDown)
        .Field("audioMouseDrag", &AudibleBehaviour::audioMouseDrag)
        .Field("audioMouseUp", &AudibleBehaviour::audioMouseUp);
}

void AudibleBehaviour::Press() {
    PlayAudio(audioMouseDown);
}

void AudibleBehaviour::Release() {
    PlayAudio(audioMouseUp);
}

void AudibleBehaviour::PlayAudio(Audio id) const {
    PlaySoundWithVibration(id);
}

void AudibleBehaviour::PlayDragAudio(Vector2 movement) const {
    constexpr float Tick = 0.01f;
    if (glm::length(movement) >= 1e-5f) {
        PlaySoundWithVibration(audioMouseDrag, Tick);
    }
}

void FacingBehaviour::Describe(TypeBuilder<FacingBehaviour>& type) {
    type.Base<AudibleBehaviour>()
        .Field("lookAtMouse", &FacingBehaviour::lookAtMouse)
        .Field("revertLookAtMouse", &FacingBehaviour::revertLookAtMouse)
        .Field("axis", &FacingBehaviour::axis);
}

void FacingBehaviour::OnFirstFrame() {
    // Release goes back to this rotation, not to the one at the time of the press.
    _eulerAngles = Owner().EulerAngles();
}

void FacingBehaviour::Press() {
    LookAtMouse();
    AudibleBehaviour::Press();
}

void FacingBehaviour::Release() {
    LookAtMouseRevert();
    AudibleBehaviour::Release();
}

void FacingBehaviour::LookAtMouse() {
    if (!lookAtMouse) {
        return;
    }
    // The finger is taken to be out in front of the picture, by the camera. Of the look at it, only the roll is kept.
    const Vector3 position = Owner().Position();
    const Vector3 finger = Camera::Main().ScreenToWorldPoint(Vector3(Input::PointerPosition(), position.z));
    const Vector3 forward = Math::Normalized(finger - position);
    const Vector3 right = Math::Normalized(glm::cross(axis, forward));
    // With the finger straight along the axis from the object there is no sideways direction to
    // face, so the rotation stays as it is.
    if (right != Vector3(0)) {
        // With the axis at [0, 0, 1], a finger directly to the right makes `right` [0, 1, 0] and
        // the other argument 0. That is 90 degrees, negated to -90, which turns the top clockwise
        // to the right.
        Owner().SetEulerAngles({0, 0, -glm::degrees(std::atan2(right.y, glm::cross(forward, right).y))});
    }
}

void FacingBehaviour::LookAtMouseRevert() {
    if (revertLookAtMouse) {
        Owner().SetEulerAngles(_eulerAngles);
    }
}

}  // namespace GamePlay::Activity
