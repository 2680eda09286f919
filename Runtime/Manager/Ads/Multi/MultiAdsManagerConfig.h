#pragma once

#include "Runtime/Manager/Ads/AdsManagerConfig.h"

namespace Zorvane::Internal {

/// Names an ad network's configuration, or none, for each format. Formats that name one file share its bridge.
class ScriptableMultiAdsManagerConfig final : public ScriptableAdsManagerConfig {
public:
    static void Describe(Engine::TypeBuilder<ScriptableMultiAdsManagerConfig>& type);

    ServiceTypes DependentServices() const override;
    std::vector<std::string> MissingPackages() const override;
    std::unique_ptr<IServiceInitializer> CreateInitializer(const Services& services) override;

private:
    using Config = std::shared_ptr<ScriptableAdsManagerConfig>;

    /// A configuration and the formats that name it.
    struct Network {
        Config config;
        std::vector<AdFormat> formats;
    };

    /// In the order of their first formats.
    std::vector<Network> Networks() const;

    Config _bannerAdConfig;
    Config _collapsibleAdConfig;
    Config _rectAdConfig;
    Config _appOpenAdConfig;
    Config _interstitialAdConfig;
    Config _rewardedInterstitialAdConfig;
    Config _rewardedAdConfig;
};

}  // namespace Zorvane::Internal
