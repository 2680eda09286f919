/*
 * Declares the settings an AppLovin ads manager is built from and the assets that store them. A
 * config asset turns its serialized fields into an AppLovinSettings value, which Builder copies;
 * DependentServices names the services to supply, in the order that Take reads them. Take comes
 * before Build unless the builder's fields are filled by hand.
 */
#pragma once

#include "Runtime/Manager/Ads/AppLovin/AppLovinInitializer.h"
#include "Runtime/Manager/Ads/Common/Internal/AdsServices.h"
#include "Runtime/Manager/Ads/Common/Internal/NetworkAdsManagerConfig.h"
#include "Runtime/Manager/Ads/IronSource/IronSourceAdQualityInitializer.h"

namespace Zorvane {

/// The settings of pre-bidding. This build has no pre-bid provider to use them.
class IAmazonAdsManagerConfig {
public:
    virtual ~IAmazonAdsManagerConfig() = default;

    virtual AdUnits::Id AppId() const = 0;
    virtual AdUnits::Id InterstitialAdId() const = 0;
    virtual AdUnits::Id RewardedAdId() const = 0;
    virtual bool IsLoggingEnabled() const = 0;
    virtual bool IsTestingEnabled() const = 0;
};

// A copy duplicates the ids but shares the Amazon config through its pointer, so a change in that
// object still shows through.
struct AppLovinSettings : AdUnits {
    Id ironSourceAppKey;  ///< With it, ad quality is monitored.
    std::shared_ptr<IAmazonAdsManagerConfig> amazonAdsManagerConfig;
};

class IAppLovinAdsManagerConfig {
public:
    virtual ~IAppLovinAdsManagerConfig() = default;

    virtual AppLovinSettings Settings() const = 0;
};

namespace Internal {

/// The common services and the two shared start-ups that an AppLovin bridge awaits.
struct AppLovinServices : AdsServices {
    static ServiceTypes Types();
    // Hides the base Take rather than overriding it: called through an AdsServices reference, it
    // would fill four services and leave both initializers null.
    void Take(const Services& services);

    std::shared_ptr<IAppLovinInitializer> appLovinInitializer;
    std::shared_ptr<IIronSourceAdQualityInitializer> ironSourceAdQualityInitializer;
};

class ScriptableAmazonAdsManagerConfig final : public Engine::Asset, public IAmazonAdsManagerConfig {
public:
    static void Describe(Engine::TypeBuilder<ScriptableAmazonAdsManagerConfig>& type);

    // Parsed from the stored text at each call, so an edited field counts from the next read.
    AdUnits::Id AppId() const override { return ScriptableAdsManagerConfig::ParseAdId(_appId); }
    AdUnits::Id InterstitialAdId() const override { return ScriptableAdsManagerConfig::ParseAdId(_interstitialAdId); }
    AdUnits::Id RewardedAdId() const override { return ScriptableAdsManagerConfig::ParseAdId(_rewardedAdId); }
    bool IsLoggingEnabled() const override { return _isLoggingEnabled; }
    bool IsTestingEnabled() const override { return _isTestingEnabled; }

private:
    std::string _appId;
    std::string _interstitialAdId;
    std::string _rewardedAdId;
    bool _isLoggingEnabled = false;
    bool _isTestingEnabled = false;
};

class ScriptableAppLovinAdsManagerConfig final : public ScriptableNetworkAdsManagerConfig,
                                                 public IAppLovinAdsManagerConfig {
public:
    static void Describe(Engine::TypeBuilder<ScriptableAppLovinAdsManagerConfig>& type);

    AppLovinSettings Settings() const override {
        // Filled by position: the AdUnits base first, then the members in their declared order, so
        // this line must follow any reordering of AppLovinSettings.
        return {Units(), ParseAdId(_ironSourceAppKey), _amazonAdsManagerConfig};
    }

    ServiceTypes DependentServices() const override { return AppLovinServices::Types(); }
    std::unique_ptr<IServiceInitializer> CreateInitializer(const Services& services) override;
    std::shared_ptr<IAdsBridge> CreateBridge(std::shared_ptr<ILogManager> log, const Services& services) const override;

private:
    std::string _ironSourceAppKey;
    // Null when no asset is assigned; Settings hands it on as it is.
    std::shared_ptr<ScriptableAmazonAdsManagerConfig> _amazonAdsManagerConfig;
};

}  // namespace Internal

namespace AppLovinAdsManager {

/// Builds an ads service over AppLovin MAX. It needs all the services.
struct Builder : Internal::AppLovinServices {
    // Leaves settings without unit ids, so no format is served until the caller fills them in.
    Builder() = default;
    explicit Builder(const IAppLovinAdsManagerConfig& config) : settings(config.Settings()) {}

    std::shared_ptr<IAdsManager> Build() const;

    AppLovinSettings settings;
};

}  // namespace AppLovinAdsManager
}  // namespace Zorvane
