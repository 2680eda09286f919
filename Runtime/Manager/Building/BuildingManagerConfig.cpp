/*
 * Wires up the building service: it names the data and store managers as dependencies, then hands
 * them to a `BuildingManager` along with this config, from which the constructor takes the item's
 * id.
 */
#include "Runtime/Manager/Building/BuildingManagerConfig.h"

#include "Runtime/Core/MakeInitializer.h"
#include "Runtime/Manager/Building/BuildingManager.h"
#include "Runtime/Manager/Common/ConfigChecks.h"
#include "Runtime/Manager/Data/IDataManager.h"

using namespace Engine;

namespace Zorvane::Internal {

void ScriptableBuildingManagerConfig::Describe(TypeBuilder<ScriptableBuildingManagerConfig>& type) {
    type.Base<ScriptableServiceConfig, IBuildingManagerConfig>()
        .Field("_hammerItem", &ScriptableBuildingManagerConfig::_hammerItem)
        .Validate(&ScriptableBuildingManagerConfig::Validate);
}

const Type& ScriptableBuildingManagerConfig::Service() const {
    return TypeOf<IBuildingManager>();
}

ServiceTypes ScriptableBuildingManagerConfig::DependentServices() const {
    // This order fixes the indices used in `CreateInitializer`: 0 is the data manager and 1 the
    // store manager. Change both together.
    return TypesOf<IDataManager, IStoreManager>();
}

std::unique_ptr<IServiceInitializer> ScriptableBuildingManagerConfig::CreateInitializer(const Services& services) {
    return MakeInitializer<BuildingManager>(*this, services.at(0).As<IDataManager>(),
                                            services.at(1).As<IStoreManager>());
}

void ScriptableBuildingManagerConfig::Validate() const {
    // `HammerItemId` reads the id from this item, and the service asks for it as soon as it is
    // constructed.
    RequireField(_hammerItem, "_hammerItem");
}

}  // namespace Zorvane::Internal
