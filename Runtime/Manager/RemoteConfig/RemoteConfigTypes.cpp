/*
 * Registers the remote configuration manager's base and the two concrete configuration assets with
 * the engine's type system; their shared slot type is not listed.
 */
#include "Runtime/Manager/RemoteConfig/RemoteConfigTypes.h"

#include "Runtime/Manager/RemoteConfig/BaseRemoteConfigManager.h"
#include "Runtime/Manager/RemoteConfig/RemoteConfigManagerConfig.h"

namespace Zorvane {

void RegisterRemoteConfigTypes() {
    using namespace Internal;
    Engine::Type::Register<BaseRemoteConfigManager, ScriptableLocalRemoteConfigManagerConfig,
                           ScriptableFirebaseRemoteConfigManagerConfig>();
}

}  // namespace Zorvane
