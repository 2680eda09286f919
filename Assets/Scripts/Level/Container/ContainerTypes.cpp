/*
 * Registers the container entity together with its manager as engine types.
 */
#include "Assets/Scripts/Level/Container/ContainerTypes.h"

#include "Assets/Scripts/Level/Container/ContainerEntity.h"

void RegisterContainerTypes() {
    Engine::Type::Register<ContainerEntity, ContainerEntityManager>();
}
