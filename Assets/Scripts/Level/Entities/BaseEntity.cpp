/*
 * Handles the life of an entity: being enabled lists it in the level view, and a kill clears
 * `ready`, spreads to the entities that die with it and then plays the sound and effect. `ready`
 * also steers the listing, since disabling removes only a living entity, while destruction removes
 * every entry.
 */
#include "Assets/Scripts/Level/Entities/BaseEntity.h"

#include "Assets/Scripts/Level/Core/LevelView.h"
#include "Assets/Scripts/Level/Core/Settings.h"
#include "Assets/Scripts/Utils/PindleUtils.h"

using namespace Engine;

void BaseEntity::Describe(TypeBuilder<BaseEntity>& type) {
    type.Base<Component>()
        .Field("key", &BaseEntity::key)
        .Field("type", &BaseEntity::type)
        .Field("killState", &BaseEntity::killState)
        .Field("killAudio", &BaseEntity::killAudio)
        .Field("effect", &BaseEntity::effect)
        .Field("dieTogether", &BaseEntity::dieTogether);
}

void BaseEntity::KillReady(const EntityList& entities) {
    // Walks a copy, because a kill can run code that changes the list.
    for (const Ref<BaseEntity>& entity : EntityList(entities)) {
        if (entity && entity->ready) {
            entity->Kill();
        }
    }
}

void BaseEntity::KillEach(const EntityList& entities) {
    for (const Ref<BaseEntity>& entity : EntityList(entities)) {
        if (entity) {
            entity->Kill();
        }
    }
}

bool BaseEntity::Kill() {
    if (!ready) {
        return false;
    }
    Owner().SetActive(killState);  // Still ready, so an entity that this hides leaves the level view's list.
    // Cleared before the others are killed, which ends cycles: if A and B list each other, A kills
    // B, and B's call back to A returns false.
    ready = false;
    touching = false;
    KillEach(dieTogether);
    PlaySound();
    AddEffect();
    return true;
}

void BaseEntity::PlaySound() const {
    Pindle::Utils::PlaySoundWithVibration(killAudio);
}

void BaseEntity::AddEffect() const {
    if (effect) {
        Instantiate(*effect, Owner().Position(), NoRotation, Owner().Parent());
    }
}

void BaseEntity::Unsubscribe() {
    if (ready) {
        LevelView::Current().RemoveObjects(key, Owner());
    }
}

void BaseEntity::OnPressed() {
    // A press during a pause starts no touch, but it does not end one that is already under way.
    touching |= !Settings::isPaused;
}

void BaseEntity::OnEnabled() {
    LevelView::Current().AddObjects(key, Owner());
}

void BaseEntity::OnDestroyed() {
    // A dead entity is listed once more each time it is enabled.
    while (LevelView::Current().RemoveObjects(key, Owner())) {
    }
}
