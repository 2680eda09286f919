#pragma once

#include "Runtime/Manager/Ads/AdsManagerConfig.h"

namespace Zorvane::Internal {

/// Wraps the service of another ads configuration in an `ExtendAdsManager`.
class ScriptableExtendAdsManagerConfig final : public ScriptableAdsManagerConfig {
public:
    static void Describe(Engine::TypeBuilder<ScriptableExtendAdsManagerConfig>& type);

    ServiceTypes DependentServices() const override;
    std::vector<std::string> MissingPackages() const override;
    std::unique_ptr<IServiceInitializer> CreateInitializer(const Services& services) override;

private:
    ScriptableAdsManagerConfig& Inner() const;

    std::shared_ptr<ScriptableAdsManagerConfig> _config;
    /// Wall-clock seconds without another app-open or interstitial ad after one has been shown.
    float _capDuration = 0;
    bool _showPopUp = false;
};

}  // namespace Zorvane::Internal
