/*
 * Registers the building types with the engine: the service's config, the two components that a
 * designer lays out, and the plain data classes made from them.
 */
#include "Runtime/Manager/Building/BuildingTypes.h"

#include "Runtime/Manager/Building/BuildingLevelConfig.h"
#include "Runtime/Manager/Building/BuildingManagerConfig.h"

namespace Zorvane {

void RegisterBuildingTypes() {
    Engine::Type::Register<Internal::ScriptableBuildingManagerConfig, BuildingLevelConfig,
                           BuildingLevelConfig::SerializableConfig,
                           BuildingLevelConfig::SerializableBuildingBackgroundConfig, BuildingUnitConfig,
                           BuildingUnitConfig::SerializableConfig>();
}

}  // namespace Zorvane
