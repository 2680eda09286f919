/*
 * Moves objects without any touch: by a push on a body, by limits on a local position, or by a
 * steady drift that wraps round a box. Drift is the shared step: Move applies it to its own
 * object, Transport to the entities it gathered on its first frame. The per-frame methods return
 * early while Settings::isPaused is set, so they change no position then.
 */
#include "Assets/Scripts/Level/Behaviours/Movers.h"

#include "Assets/Scripts/Level/Core/LevelView.h"
#include "Assets/Scripts/Level/Core/Settings.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/Rigidbody.h"

using namespace Engine;

namespace GamePlay::Activity {

namespace {

// Overshoot is dropped, not carried over: with a range of 0 to 10, a value of 10.3 becomes 0, not
// 0.3.
float Wrap(float value, float min, float max) {
    return value > max ? min : value < min ? max : value;
}

void Drift(SceneObject& object, Vector2 velocity, Rect box) {
    const Vector3 moved = object.Position() + Vector3(velocity * Time::Delta(), 0);
    object.SetPosition({Wrap(moved.x, box.min.x, box.max.x), Wrap(moved.y, box.min.y, box.max.y), moved.z});
}

}  // namespace

void AddForce::Describe(TypeBuilder<AddForce>& type) {
    type.Base<Component>().Field("force", &AddForce::force);
}

void AddForce::OnEnabled() {
    RequireComponent<Rigidbody>().AddForce(force);
}

void AnchorLocalPosition::Describe(TypeBuilder<AnchorLocalPosition>& type) {
    type.Base<Component>()
        .Field("minX", &AnchorLocalPosition::minX)
        .Field("maxX", &AnchorLocalPosition::maxX)
        .Field("minY", &AnchorLocalPosition::minY)
        .Field("maxY", &AnchorLocalPosition::maxY);
}

void AnchorLocalPosition::Init(Vector2 xRange, Vector2 yRange) {
    minX = xRange[0];
    maxX = xRange[1];
    minY = yRange[0];
    maxY = yRange[1];
}

void AnchorLocalPosition::OnUpdate() {
    // std::clamp is undefined when its lower bound is above its upper one, so a reversed pair on
    // one axis leaves both axes alone.
    if (Settings::isPaused || minX > maxX || minY > maxY) {
        return;
    }
    const Vector3 position = Owner().LocalPosition();
    Owner().SetLocalPosition({std::clamp(position.x, minX, maxX), std::clamp(position.y, minY, maxY), position.z});
}

void Move::Describe(TypeBuilder<Move>& type) {
    type.Base<Component>()
        .Field("direction", &Move::direction)
        .Field("anchorBottomLeft", &Move::anchorBottomLeft)
        .Field("anchorTopRight", &Move::anchorTopRight);
}

void Move::OnUpdate() {
    if (!Settings::isPaused) {
        Drift(Owner(), direction, {anchorBottomLeft, anchorTopRight});
    }
}

void Transport::Describe(TypeBuilder<Transport>& type) {
    type.Base<Component>()
        .Field("direction", &Transport::direction)
        .Field("anchorBottomLeft", &Transport::anchorBottomLeft)
        .Field("anchorTopRight", &Transport::anchorTopRight);
}

void Transport::OnFirstFrame() {
    for (const Ref<SceneObject>& object : LevelView::Current().GetObjects()) {
        // An object without a BaseEntity adds a null entry, which OnUpdate has to skip.
        _allObjects.emplace_back(object->GetComponent<BaseEntity>());
    }
}

void Transport::OnUpdate() {
    if (Settings::isPaused) {
        return;
    }
    const Rect box = Box();
    for (const Ref<BaseEntity>& entity : _allObjects) {
        if (entity && !entity->IsTouching() && box.Contains(entity->Owner().Position())) {
            Drift(entity->Owner(), direction, box);
        }
    }
}

// Worked out on each call, so the box follows the belt: at (5, 0), anchors (-2, -1) and (2, 1)
// span 3 to 7 across and -1 to 1 up.
Rect Transport::Box() const {
    const Vector2 position = Owner().Position();
    return {position + anchorBottomLeft, position + anchorTopRight};
}

}  // namespace GamePlay::Activity
