/*
 * Turns a press into physics: a fixed push, a fling measured from the swipe, or a body type that
 * lasts until release. The two pushes act on a target body and skip it when it is null, while the
 * type change acts on the body of its own object.
 */
#include "Assets/Scripts/Level/Pointer/BodyBehaviours.h"

#include "Assets/Scripts/Utils/PindleUtils.h"

using namespace Engine;

namespace GamePlay::Activity {

void TouchAddForce::Describe(TypeBuilder<TouchAddForce>& type) {
    type.Base<PointerBehaviour>().Field("target", &TouchAddForce::target).Field("force", &TouchAddForce::force);
}

void TouchAddForce::Press() {
    if (target) {
        target->AddForce(force);
    }
}

void TouchAndDragAddForce::Describe(TypeBuilder<TouchAndDragAddForce>& type) {
    type.Base<PointerBehaviour>()
        .Field("target", &TouchAndDragAddForce::target)
        .Field("scale", &TouchAndDragAddForce::scale)
        .Field("audioMouseDown", &TouchAndDragAddForce::audioMouseDown)
        .Field("audioMouseUp", &TouchAndDragAddForce::audioMouseUp);
}

void TouchAndDragAddForce::Press() {
    Pindle::Utils::PlaySoundWithVibration(audioMouseDown);
}

void TouchAndDragAddForce::Release() {
    if (target) {
        // At a scale of 200, a swipe of [0.5, 0] pushes with [100, 0].
        target->AddForce(scale * Travel());
    }
    Pindle::Utils::PlaySoundWithVibration(audioMouseUp);
}

void TouchChangeRigidbody2D::Describe(TypeBuilder<TouchChangeRigidbody2D>& type) {
    type.Base<PointerBehaviour>().Field("type", &TouchChangeRigidbody2D::type);
}

// Stored once, so a type that is set elsewhere later is replaced by this one at the next release.
void TouchChangeRigidbody2D::OnFirstFrame() {
    if (const Rigidbody* body = GetComponent<Rigidbody>()) {
        _cachedType = body->GetBodyType();
    }
}

void TouchChangeRigidbody2D::Become(BodyType bodyType) {
    if (Rigidbody* body = GetComponent<Rigidbody>()) {
        body->SetBodyType(bodyType);
    }
}

}  // namespace GamePlay::Activity
