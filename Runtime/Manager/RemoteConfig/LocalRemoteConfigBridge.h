#pragma once

#include <utility>

#include "Runtime/Manager/RemoteConfig/IRemoteConfigBridge.h"
#include "Runtime/Manager/RemoteConfig/IRemoteConfigManagerConfig.h"

namespace Zorvane::Internal {

/// Answers from the defaults. They ship with the game, so one that does not fit what is asked is a fault, and throws.
class LocalRemoteConfigBridge final : public IRemoteConfigBridge {
public:
    explicit LocalRemoteConfigBridge(RemoteConfigDefaults defaults) : _defaults(std::move(defaults)) {}

    Engine::Task<bool> Initialize() override { return Engine::FromResult(true); }
    Result<bool> GetBool(const std::string& key) const override;
    Result<std::int64_t> GetLong(const std::string& key) const override;
    Result<double> GetDouble(const std::string& key) const override;
    Result<std::string> GetString(const std::string& key) const override;

private:
    RemoteConfigDefaults _defaults;
};

}  // namespace Zorvane::Internal
