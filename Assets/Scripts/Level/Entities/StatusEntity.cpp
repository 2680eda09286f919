/*
 * Replaces the base kill with a flip of `ready`, without its sound, effect or hiding. Each flip to
 * completed plays the auto components.
 */
#include "Assets/Scripts/Level/Entities/StatusEntity.h"

#include "Assets/Scripts/Level/Auto/AutoComponent.h"
#include "Assets/Scripts/Utils/PindleUtils.h"

void StatusEntity::Describe(Engine::TypeBuilder<StatusEntity>& type) {
    type.Base<BaseEntity>()
        .Field("_playAutoComponentWhenCompleted", &StatusEntity::_playAutoComponentWhenCompleted)
        .Field("_statusAwakeComplete", &StatusEntity::_statusAwakeComplete);
}

void StatusEntity::OnCreated() {
    // The kill below settles the start: 0 completes it at once, 1 leaves it ready with the next
    // kill completing it.
    _index = _statusAwakeComplete ? 0 : 1;
    Kill();
}

bool StatusEntity::Kill() {
    ready = _index != 0;
    _index = ready ? _index - 1 : 1;
    if (!ready) {
        Pindle::Utils::PlayListAutoComponent(_playAutoComponentWhenCompleted);
    }
    return true;
}
