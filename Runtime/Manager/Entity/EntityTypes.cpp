/*
 * Registers the entity components and the factory asset with the engine's type system in one call.
 */
#include "Runtime/Manager/Entity/EntityTypes.h"

#include "Runtime/Manager/Entity/Activity/UpdateActivity.h"
#include "Runtime/Manager/Entity/EntityFactory.h"

namespace Zorvane {

void RegisterEntityTypes() {
    Engine::Type::Register<Entity, EntityComponent, EntityFactory, UpdateComponent>();
}

}  // namespace Zorvane
