/*
 * Describes what an AdMob service is made from and where the settings come from. A builder takes
 * them either from code or from an IAdMobAdsManagerConfig; the asset class is such a configuration
 * and also plugs into the service list.
 */
#pragma once

#include <vector>

#include "Runtime/Manager/Ads/Common/Internal/AdsServices.h"
#include "Runtime/Manager/Ads/Common/Internal/NetworkAdsManagerConfig.h"

namespace Zorvane {

struct AdMobSettings : AdUnits {
    Id collapsibleAdId;
};

class IAdMobAdsManagerConfig {
public:
    virtual ~IAdMobAdsManagerConfig() = default;

    virtual AdMobSettings Settings() const = 0;
};

namespace AdMobAdsManager {

/// Builds an ads service over AdMob. It needs all the services.
struct Builder : Internal::AdsServices {
    Builder() = default;
    explicit Builder(const IAdMobAdsManagerConfig& config) : settings(config.Settings()) {}

    std::shared_ptr<IAdsManager> Build() const;

    AdMobSettings settings;
    std::vector<std::string> testDeviceIds;  ///< These devices are served test ads.
};

}  // namespace AdMobAdsManager

namespace Internal {

class ScriptableAdMobAdsManagerConfig final : public ScriptableNetworkAdsManagerConfig, public IAdMobAdsManagerConfig {
public:
    static void Describe(Engine::TypeBuilder<ScriptableAdMobAdsManagerConfig>& type);

    // The order counts: the inherited ad units come first, then the collapsible id, as
    // AdMobSettings declares them.
    AdMobSettings Settings() const override { return {Units(), ParseAdId(_collapsibleAdId)}; }

    // Taken from the builder's own base, so that the list follows what Build needs.
    ServiceTypes DependentServices() const override { return AdsServices::Types(); }
    std::unique_ptr<IServiceInitializer> CreateInitializer(const Services& services) override;
    std::shared_ptr<IAdsBridge> CreateBridge(std::shared_ptr<ILogManager> log, const Services& services) const override;

private:
    std::string _collapsibleAdId;
};

}  // namespace Internal
}  // namespace Zorvane
