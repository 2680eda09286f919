/*
 * Connects the level service to the service list through an asset. The asset names the interface
 * it provides and the services it needs, and creates the initializer for `LevelManager` from them.
 */
#include "Runtime/Manager/Level/LevelManagerConfig.h"

#include "Runtime/Core/MakeInitializer.h"
#include "Runtime/Manager/Analytics/IAnalyticsManager.h"
#include "Runtime/Manager/Common/ConfigChecks.h"
#include "Runtime/Manager/Data/IDataManager.h"
#include "Runtime/Manager/Level/LevelManager.h"
#include "Runtime/Manager/RemoteConfig/IRemoteConfigManager.h"

using namespace Engine;

namespace Zorvane::Internal {

void ScriptableLevelManagerConfig::Describe(TypeBuilder<ScriptableLevelManagerConfig>& type) {
    type.Base<ScriptableServiceConfig>();
}

const Type& ScriptableLevelManagerConfig::Service() const {
    // The service is listed under its interface, not under `LevelManager`.
    return TypeOf<ILevelManager>();
}

void ScriptableLevelManagerConfigImpl::Describe(TypeBuilder<ScriptableLevelManagerConfigImpl>& type) {
    type.Base<ScriptableLevelManagerConfig, ILevelManagerConfig>()
        .Field("_modes", &ScriptableLevelManagerConfigImpl::_modes)
        .Validate(&ScriptableLevelManagerConfigImpl::Validate);
}

ServiceTypes ScriptableLevelManagerConfigImpl::DependentServices() const {
    // `CreateInitializer` takes the services by position, so a change of this order must be made
    // there too.
    return TypesOf<IAnalyticsManager, IDataManager, IRemoteConfigManager>();
}

std::unique_ptr<IServiceInitializer> ScriptableLevelManagerConfigImpl::CreateInitializer(const Services& services) {
    // Positions 0, 1 and 2 are analytics, data and remote configuration. The asset itself serves
    // as the `ILevelManagerConfig`.
    return MakeInitializer<LevelManager>(services.at(0).As<IAnalyticsManager>(), services.at(1).As<IDataManager>(),
                                         services.at(2).As<IRemoteConfigManager>(), *this);
}

void ScriptableLevelManagerConfigImpl::Validate() const {
    // The constructor of `LevelManager` calls `Mode()` on each element.
    RequireElements(_modes, "_modes");
}

}  // namespace Zorvane::Internal
