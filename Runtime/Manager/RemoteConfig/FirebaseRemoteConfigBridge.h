#pragma once

#include <memory>

#include "Runtime/Manager/Firebase/IFirebaseInitializer.h"
#include "Runtime/Manager/RemoteConfig/IRemoteConfigBridge.h"
#include "Runtime/Manager/RemoteConfig/IRemoteConfigManagerConfig.h"

namespace Platform {
class FirebaseRemoteConfig;
}

namespace Zorvane::Internal {

/// Fetches once a run. No text from the server makes a read throw: one that does not convert is a failure.
class FirebaseRemoteConfigBridge final : public IRemoteConfigBridge {
public:
    FirebaseRemoteConfigBridge(RemoteConfigDefaults defaults,
                               std::shared_ptr<IFirebaseInitializer> firebaseInitializer);

    Engine::Task<bool> Initialize() override;
    Result<bool> GetBool(const std::string& key) const override;
    Result<std::int64_t> GetLong(const std::string& key) const override;
    Result<double> GetDouble(const std::string& key) const override;
    Result<std::string> GetString(const std::string& key) const override;

private:
    template <class T>
    Result<T> Read(const std::string& key, auto convert) const;

    RemoteConfigDefaults _defaults;
    std::shared_ptr<IFirebaseInitializer> _firebaseInitializer;
    ::Platform::FirebaseRemoteConfig* _instance = nullptr;  // Not this framework's own Zorvane::Platform.
};

}  // namespace Zorvane::Internal
