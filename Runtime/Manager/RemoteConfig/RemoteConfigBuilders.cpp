#include "Runtime/Manager/RemoteConfig/RemoteConfigBuilders.h"

#include "Runtime/Manager/RemoteConfig/BaseRemoteConfigManager.h"
#include "Runtime/Manager/RemoteConfig/FirebaseRemoteConfigBridge.h"
#include "Runtime/Manager/RemoteConfig/LocalRemoteConfigBridge.h"

using namespace Zorvane::Internal;

namespace Zorvane {

LocalRemoteConfigManager::Builder::Builder(const IRemoteConfigManagerConfig* config)
    : defaults(config ? config->Defaults() : RemoteConfigDefaults()) {}

std::shared_ptr<IRemoteConfigManager> LocalRemoteConfigManager::Builder::Build() const {
    const auto bridge = std::make_shared<LocalRemoteConfigBridge>(defaults);
    return std::make_shared<BaseRemoteConfigManager>(bridge, bridge);
}

FirebaseRemoteConfigManager::Builder::Builder(const IRemoteConfigManagerConfig* config)
    : defaults(config ? config->Defaults() : RemoteConfigDefaults()) {}

std::shared_ptr<IRemoteConfigManager> FirebaseRemoteConfigManager::Builder::Build() const {
    return std::make_shared<BaseRemoteConfigManager>(
        std::make_shared<FirebaseRemoteConfigBridge>(defaults, RequireFirebase(firebaseInitializer)),
        std::make_shared<LocalRemoteConfigBridge>(defaults));
}

}  // namespace Zorvane
