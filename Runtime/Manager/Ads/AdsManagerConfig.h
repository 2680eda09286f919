#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Runtime/Core/PlatformResolver.h"
#include "Runtime/Core/ServiceConfig.h"
#include "Runtime/Manager/Ads/IAdsManager.h"
#include "Runtime/Manager/Common/MissingPackageConfig.h"

namespace Zorvane::Internal {

/// The kind of asset that fits the service list's ads slot.
class ScriptableAdsManagerConfig : public ScriptableServiceConfig {
public:
    static void Describe(Engine::TypeBuilder<ScriptableAdsManagerConfig>& type);

    const Engine::Type& Service() const final;

    /// A blank id or key stands for none.
    static std::optional<std::string> ParseAdId(const std::string& id);

protected:
    /// How long the game's start-up waits for a network, in game seconds.
    static constexpr float StartTimeOut = 1;

    static std::unique_ptr<IServiceInitializer> InitializerOf(std::shared_ptr<IAdsManager> manager);
};

/// Stands for the configuration of the platform that the build targets.
class ScriptablePlatformAdsManagerConfig final : public ScriptableAdsManagerConfig,
                                                 public PlatformFields<std::shared_ptr<ScriptableAdsManagerConfig>> {
public:
    static void Describe(Engine::TypeBuilder<ScriptablePlatformAdsManagerConfig>& type);

    ServiceTypes DependentServices() const override;
    std::vector<std::string> MissingPackages() const override;
    std::unique_ptr<IServiceInitializer> CreateInitializer(const Services& services) override;

private:
    using Config = std::shared_ptr<ScriptableAdsManagerConfig>;

    Config Chosen() const;
    Config RequireChosen() const;
};

/// Ads on the CrazyGames web portal, whose package this build lacks.
class ScriptableCrazyGamesAdsManagerConfig final : public MissingPackageConfig<ScriptableAdsManagerConfig> {
public:
    ServiceTypes DependentServices() const override;
    std::vector<std::string> MissingPackages() const override;
};

}  // namespace Zorvane::Internal
