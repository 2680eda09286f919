/*
 * Wires the AppLovin network into the ads system: it describes the two config assets field by
 * field, and turns a config plus a list of services into a bridge, either bare or wrapped in a
 * BaseAdsManager. Services travel by position, so the list that Types gives and the indices that
 * Take reads must change together.
 */
#include "Runtime/Manager/Ads/AppLovin/AppLovinAdsManager.h"

#include "Engine/Content/Codec.h"
#include "Runtime/Manager/Ads/AppLovin/AppLovinAdsBridge.h"
#include "Runtime/Manager/Ads/Common/Internal/BaseAdsManager.h"

namespace Zorvane {

using namespace Internal;

ServiceTypes AppLovinServices::Types() {
    ServiceTypes types = AdsServices::Types();
    // Appended after the four common types, so these two land at indices 4 and 5, where Take looks
    // for them.
    std::ranges::copy(TypesOf<IAppLovinInitializer, IIronSourceAdQualityInitializer>(), std::back_inserter(types));
    return types;
}

void AppLovinServices::Take(const Services& services) {
    AdsServices::Take(services);
    appLovinInitializer = services.at(4).As<IAppLovinInitializer>();
    ironSourceAdQualityInitializer = services.at(5).As<IIronSourceAdQualityInitializer>();
}

void ScriptableAmazonAdsManagerConfig::Describe(Engine::TypeBuilder<ScriptableAmazonAdsManagerConfig>& type) {
    using Self = ScriptableAmazonAdsManagerConfig;
    type.Base<Asset, IAmazonAdsManagerConfig>()
        .Field("_appId", &Self::_appId)
        .Field("_interstitialAdId", &Self::_interstitialAdId)
        .Field("_rewardedAdId", &Self::_rewardedAdId)
        .Field("_isLoggingEnabled", &Self::_isLoggingEnabled)
        .Field("_isTestingEnabled", &Self::_isTestingEnabled);
}

void ScriptableAppLovinAdsManagerConfig::Describe(Engine::TypeBuilder<ScriptableAppLovinAdsManagerConfig>& type) {
    type.Base<ScriptableNetworkAdsManagerConfig, IAppLovinAdsManagerConfig>()
        .Field("_ironSourceAppKey", &ScriptableAppLovinAdsManagerConfig::_ironSourceAppKey)
        .Field("_amazonAdsManagerConfig", &ScriptableAppLovinAdsManagerConfig::_amazonAdsManagerConfig);
}

std::unique_ptr<IServiceInitializer> ScriptableAppLovinAdsManagerConfig::CreateInitializer(const Services& services) {
    // The builder copies Settings() here, so later edits to this asset's unit ids do not reach the
    // manager.
    AppLovinAdsManager::Builder builder(*this);
    builder.Take(services);
    return InitializerOf(builder.Build());
}

std::shared_ptr<IAdsBridge> ScriptableAppLovinAdsManagerConfig::CreateBridge(std::shared_ptr<ILogManager> log,
                                                                             const Services& services) const {
    // Just the two initializers are used from here; the log is the caller's, whereas Build makes
    // its own.
    AppLovinServices taken;
    taken.Take(services);
    return std::make_shared<AppLovinAdsBridge>(std::move(log), Settings(), taken.appLovinInitializer,
                                               taken.ironSourceAdQualityInitializer);
}

std::shared_ptr<IAdsManager> AppLovinAdsManager::Builder::Build() const {
    // Throws if a common service is null, before a log or bridge is created.
    Require();
    const auto bridge = std::make_shared<AppLovinAdsBridge>(CreateAdsLog(), settings, appLovinInitializer,
                                                            ironSourceAdQualityInitializer);
    return std::make_shared<BaseAdsManager>(bridge, *this);
}

}  // namespace Zorvane
