/*
 * Each drag sample tests the colliders under the knife's nose rather than under the finger, and a
 * `FlashCut` with the same key decides from successive samples whether the stroke counts. A
 * successful cut completes the knife for good: it kills its list and switches its own object off,
 * so later drags return at once.
 */
#include "Assets/Scripts/Level/Cutting/Knife.h"

#include "Assets/Scripts/Level/Cutting/FlashCut.h"
#include "Assets/Scripts/Level/Reactions/ChangeSpritePlus.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"

using namespace Engine;

void Knife::Describe(TypeBuilder<Knife>& type) {
    type.Base<EntityBackgroundTrigger>()
        .Field("_key", &Knife::_key)
        .Field("_nose", &Knife::_nose)
        .Field("_killWhenComplete", &Knife::_killWhenComplete);
}

void Knife::TouchDrag(Vector3) {
    if (_complete) {
        return;
    }
    const Vector2 nose = _nose->Position();
    for (const Collider* hit : Physics::OverlapPoint(nose)) {
        auto* food = hit->GetComponent<FlashCut>();
        // The key is compared before `UpdateFlashCut`, because that call takes a sample: a knife
        // with another key must not leave one behind.
        if (&hit->Owner() == &Owner() || !food || food->Key() != _key || !food->UpdateFlashCut(nose)) {
            continue;
        }
        _complete = true;
        if (auto* look = hit->GetComponent<GamePlay::Activity::ChangeSpritePlus>()) {
            look->ChangeSpriteTouch();
        }
        BaseEntity::KillEach(_killWhenComplete);
        Owner().SetActive(false);
    }
}
