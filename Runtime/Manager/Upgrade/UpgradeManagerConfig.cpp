#include "Runtime/Manager/Upgrade/UpgradeManagerConfig.h"

#include "Runtime/Core/MakeInitializer.h"
#include "Runtime/Manager/Common/ConfigChecks.h"
#include "Runtime/Manager/Data/IDataManager.h"
#include "Runtime/Manager/Upgrade/UpgradeManager.h"

using namespace Engine;

namespace Zorvane {

void ScriptableUpgradeManagerConfig::Describe(TypeBuilder<ScriptableUpgradeManagerConfig>& type) {
    type.Base<ScriptableServiceConfig, IUpgradeManagerConfig>()
        .Field("_items", &ScriptableUpgradeManagerConfig::_items)
        .Validate(&ScriptableUpgradeManagerConfig::Validate);
}

const Type& ScriptableUpgradeManagerConfig::Service() const {
    return TypeOf<IUpgradeManager>();
}

ServiceTypes ScriptableUpgradeManagerConfig::DependentServices() const {
    return TypesOf<IDataManager, IStoreManager>();
}

std::unique_ptr<IServiceInitializer> ScriptableUpgradeManagerConfig::CreateInitializer(const Services& services) {
    return Internal::MakeInitializer<UpgradeManager>(services.at(0).As<IDataManager>(),
                                                     services.at(1).As<IStoreManager>(), *this);
}

void ScriptableUpgradeManagerConfig::Validate() const {
    Internal::RequireElements(_items, "_items");
}

}  // namespace Zorvane
