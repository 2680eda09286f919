/*
 * Moves, rolls, points or grows objects while the finger drags. All but the growing one go through
 * PointerBehaviour, which holds back drags during a pause and measures each step since the last
 * handled one.
 */
#include "Assets/Scripts/Level/Pointer/DragBehaviours.h"

#include "Assets/Scripts/Utils/PindleUtils.h"

using namespace Engine;

namespace GamePlay::Activity {

void TouchAndDrag::Describe(TypeBuilder<TouchAndDrag>& type) {
    type.Base<AudibleBehaviour>().Field("targets", &TouchAndDrag::targets).Field("speed", &TouchAndDrag::speed);
}

void TouchAndDrag::OnFirstFrame() {
    if (targets.empty()) {
        targets.emplace_back(Owner());
    }
}

void TouchAndDrag::Drag() {
    const Vector3 shift(Step() * speed, 0);
    for (const Ref<SceneObject>& target : targets) {
        if (target) {
            target->SetPosition(target->Position() + shift);
        }
    }
    // Judged by the scaled shift, so with a speed of [1, 0] a purely vertical drag is silent.
    PlayDragAudio(shift);
}

void TouchAndRotate::Drag() {
    const Vector2 step = Step();
    // Positive angles turn anticlockwise, hence the minus: 0.5 units to the right turn it by -10
    // degrees. Vertical movement does not turn it, yet it still sounds.
    Owner().SetEulerAngles({0, 0, Owner().EulerAngles().z - step.x * DegreesPerUnit});
    PlayDragAudio(step);
}

TouchAndRotate2::TouchAndRotate2() {
    audioMouseDown = Audio::ChonVatThe;
    audioMouseUp = Audio::Ting;
}

void TouchAndRotate2::Drag() {
    LookAtMouse();
    // There is no movement test here, so a finger held still sounds as well.
    PlayAudio(audioMouseDrag);
}

void TouchAndRotate2::PlayAudio(Audio id) const {
    Pindle::Utils::PlaySound(id);
    Pindle::Utils::Vibrate();
}

void TouchChangeLocalScale::Describe(TypeBuilder<TouchChangeLocalScale>& type) {
    type.Base<Component>()
        .Field("targets", &TouchChangeLocalScale::targets)
        .Field("delta", &TouchChangeLocalScale::delta);
}

void TouchChangeLocalScale::OnFirstFrame() {
    if (targets.empty()) {
        targets.emplace_back(Owner());
    }
}

void TouchChangeLocalScale::OnDragged() {
    for (const Ref<SceneObject>& target : targets) {
        if (target) {
            target->SetLocalScale(target->LocalScale() + delta);
        }
    }
}

}  // namespace GamePlay::Activity
