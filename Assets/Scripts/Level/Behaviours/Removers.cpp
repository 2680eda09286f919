/*
 * Takes objects out of play without a touch: AutoDisable once, after a delay, and Remove by
 * looking in each unpaused frame at what lies in its collider's box.
 */
#include "Assets/Scripts/Level/Behaviours/Removers.h"

#include "Assets/Scripts/Level/Core/LevelView.h"
#include "Assets/Scripts/Level/Core/Settings.h"
#include "Assets/Scripts/Level/Entities/BaseEntity.h"
#include "Engine/Physics/Collider.h"

using namespace Engine;

namespace GamePlay::Activity {

void AutoDisable::Describe(TypeBuilder<AutoDisable>& type) {
    type.Base<Component>().Field("duration", &AutoDisable::duration);
}

void AutoDisable::OnFirstFrame() {
    CallLater(duration, [this] { DisableObj(); });
}

void Remove::Describe(TypeBuilder<Remove>& type) {
    type.Base<Component>().Field("key", &Remove::key);
}

void Remove::OnUpdate() {
    if (Settings::isPaused) {
        return;
    }
    const Bounds bounds = RequireComponent<BoxCollider>().GetBounds();
    const Rect area{bounds.min, bounds.max};
    EntityList inside;
    for (const Ref<SceneObject>& object : LevelView::Current().GetObjects(key)) {
        // Only the object's position counts: one whose shape merely overlaps the box stays.
        if (area.Contains(object->Position())) {
            inside.emplace_back(object->GetComponent<BaseEntity>());
        }
    }
    // Killed together after the loop, so that no entity dies here while the level's objects are
    // being walked.
    BaseEntity::KillReady(inside);
}

}  // namespace GamePlay::Activity
