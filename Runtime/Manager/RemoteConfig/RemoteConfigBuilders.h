#pragma once

#include <memory>

#include "Runtime/Manager/Firebase/IFirebaseInitializer.h"
#include "Runtime/Manager/RemoteConfig/IRemoteConfigManager.h"
#include "Runtime/Manager/RemoteConfig/IRemoteConfigManagerConfig.h"

namespace Zorvane {
namespace LocalRemoteConfigManager {

/// Builds a service that answers from the defaults alone.
struct Builder {
    explicit Builder(const IRemoteConfigManagerConfig* config = nullptr);

    std::shared_ptr<IRemoteConfigManager> Build() const;

    RemoteConfigDefaults defaults;
};

}  // namespace LocalRemoteConfigManager

namespace FirebaseRemoteConfigManager {

/// Builds a service over Firebase that falls back on the defaults.
struct Builder {
    explicit Builder(const IRemoteConfigManagerConfig* config = nullptr);

    std::shared_ptr<IRemoteConfigManager> Build() const;

    RemoteConfigDefaults defaults;
    std::shared_ptr<IFirebaseInitializer> firebaseInitializer;  ///< Required.
};

}  // namespace FirebaseRemoteConfigManager
}  // namespace Zorvane
