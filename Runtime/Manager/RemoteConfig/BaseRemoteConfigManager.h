#pragma once

#include <memory>
#include <optional>

#include "Engine/Core/Type.h"
#include "Runtime/Manager/RemoteConfig/IRemoteConfigBridge.h"
#include "Runtime/Manager/RemoteConfig/IRemoteConfigManager.h"

namespace Zorvane::Internal {

/// Reads from the fallback until the primary bridge has started, which may be after the time-out, or never.
class BaseRemoteConfigManager final : public IRemoteConfigManager,
                                      public std::enable_shared_from_this<BaseRemoteConfigManager> {
public:
    static void Describe(Engine::TypeBuilder<BaseRemoteConfigManager>& type);

    BaseRemoteConfigManager(std::shared_ptr<IRemoteConfigBridge> bridge,
                            std::shared_ptr<IRemoteConfigBridge> fallbackBridge);

    Engine::Task<> Initialize(float timeOut) override;
    Result<bool> GetBool(const std::string& key) const override { return Source().GetBool(key); }
    Result<std::int64_t> GetLong(const std::string& key) const override { return Source().GetLong(key); }
    Result<double> GetDouble(const std::string& key) const override { return Source().GetDouble(key); }
    Result<std::string> GetString(const std::string& key) const override { return Source().GetString(key); }

private:
    Engine::Task<> StartBridge();
    const IRemoteConfigBridge& Source() const { return _initialized ? *_bridge : *_fallbackBridge; }

    std::shared_ptr<IRemoteConfigBridge> _bridge;
    std::shared_ptr<IRemoteConfigBridge> _fallbackBridge;
    std::optional<Engine::Task<>> _initializer;
    bool _initialized = false;
};

}  // namespace Zorvane::Internal
