/*
 * Counts matching trigger contacts down from `hp` and kills the `BaseEntity` on the same object at
 * zero. Contacts during a pause are ignored.
 */
#include "Assets/Scripts/Level/Entities/KillOnTriggerEnter.h"

#include "Assets/Scripts/Level/Core/Settings.h"
#include "Assets/Scripts/Level/Entities/BaseEntity.h"
#include "Engine/Physics/Collider.h"

using namespace Engine;

void KillOnTriggerEnter::Describe(TypeBuilder<KillOnTriggerEnter>& type) {
    type.Base<Component>().Field("hp", &KillOnTriggerEnter::hp).Field("_key", &KillOnTriggerEnter::_key);
}

void KillOnTriggerEnter::OnTriggerContact(Collider& other) {
    // `Counts` is tested first, so other contacts cost nothing. With `hp` 2 the second match
    // kills, and further ones call `Kill` again.
    if (Counts(other) && --hp <= 0) {
        RequireComponent<BaseEntity>().Kill();
    }
}

bool KillOnTriggerEnter::Counts(const Collider& other) const {
    const BaseEntity* entity = other.GetComponent<BaseEntity>();
    return !Settings::isPaused && (_key == "none" || (entity && entity->Key() == _key));
}
