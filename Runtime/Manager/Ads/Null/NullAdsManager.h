#pragma once

#include "Runtime/Manager/Ads/AdsManagerConfig.h"
#include "Runtime/Manager/Ads/Common/Internal/AdsServices.h"

namespace Zorvane {

class INullAdsManagerConfig {
public:
    virtual ~INullAdsManagerConfig() = default;

    /// What every show answers.
    virtual AdShowResult Answer() const = 0;
};

namespace NullAdsManager {

/// Builds an ads service without ads. Any of the services may be left out.
struct Builder : Internal::AdsServices {
    Builder() = default;
    explicit Builder(const INullAdsManagerConfig& config) : answer(config.Answer()) {}

    std::shared_ptr<IAdsManager> Build() const;

    AdShowResult answer = AdShowResult::NoAds(AdResult::NotConfigured);
};

}  // namespace NullAdsManager

namespace Internal {

class ScriptableNullAdsManagerConfig final : public ScriptableAdsManagerConfig, public INullAdsManagerConfig {
public:
    static void Describe(Engine::TypeBuilder<ScriptableNullAdsManagerConfig>& type);

    AdShowResult Answer() const override { return {_result, _message}; }

    ServiceTypes DependentServices() const override { return AdsServices::Types(); }
    std::unique_ptr<IServiceInitializer> CreateInitializer(const Services& services) override;

private:
    AdResult _result = AdResult::NotConfigured;
    std::string _message = "No ads";
};

}  // namespace Internal
}  // namespace Zorvane
