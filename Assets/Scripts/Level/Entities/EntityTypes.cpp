/*
 * Hands the base entity, its kinds and the contact killer to the engine's type registry in one
 * call.
 */
#include "Assets/Scripts/Level/Entities/EntityTypes.h"

#include "Assets/Scripts/Level/Entities/BaseEntity.h"
#include "Assets/Scripts/Level/Entities/EntityKinds.h"
#include "Assets/Scripts/Level/Entities/KillOnTriggerEnter.h"
#include "Assets/Scripts/Level/Entities/StatusEntity.h"

void RegisterEntityTypes() {
    Engine::Type::Register<BaseEntity, Book, DropEntity, Hot, KillOnTriggerEnter, SpriteEntity, StatusEntity, Trash>();
}
