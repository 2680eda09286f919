#include "Runtime/Manager/Ads/Multi/MultiAdsManagerConfig.h"

#include "Engine/Content/Codec.h"
#include "Runtime/Manager/Ads/AdMob/AdMobAdsBridge.h"
#include "Runtime/Manager/Ads/AppLovin/AppLovinAdsBridge.h"
#include "Runtime/Manager/Ads/Common/Internal/BaseAdsManager.h"
#include "Runtime/Manager/Ads/Multi/MultiAdsBridge.h"

using namespace Engine;

namespace Zorvane::Internal {
namespace {

std::shared_ptr<IAdsBridge> CreateBridge(const ScriptableAdsManagerConfig& config,
                                         const std::shared_ptr<ILogManager>& logManager,
                                         const AppLovinServices& services) {
    if (const auto* appLovin = dynamic_cast<const IAppLovinAdsManagerConfig*>(&config)) {
        return std::make_shared<AppLovinAdsBridge>(logManager, appLovin->Settings(), services.appLovinInitializer,
                                                   services.ironSourceAdQualityInitializer);
    }
    if (const auto* adMob = dynamic_cast<const IAdMobAdsManagerConfig*>(&config)) {
        return std::make_shared<AdMobAdsBridge>(logManager, adMob->Settings());
    }
    throw std::out_of_range(NameOf(typeid(config)) + " cannot serve a format: it is neither AdMob nor AppLovin");
}

}  // namespace

void ScriptableMultiAdsManagerConfig::Describe(TypeBuilder<ScriptableMultiAdsManagerConfig>& type) {
    using Self = ScriptableMultiAdsManagerConfig;
    type.Base<ScriptableAdsManagerConfig>()
        .Field("_bannerAdConfig", &Self::_bannerAdConfig)
        .Field("_collapsibleAdConfig", &Self::_collapsibleAdConfig)
        .Field("_rectAdConfig", &Self::_rectAdConfig)
        .Field("_appOpenAdConfig", &Self::_appOpenAdConfig)
        .Field("_interstitialAdConfig", &Self::_interstitialAdConfig)
        .Field("_rewardedInterstitialAdConfig", &Self::_rewardedInterstitialAdConfig)
        .Field("_rewardedAdConfig", &Self::_rewardedAdConfig);
}

ServiceTypes ScriptableMultiAdsManagerConfig::DependentServices() const {
    return AppLovinServices::Types();
}

std::vector<std::string> ScriptableMultiAdsManagerConfig::MissingPackages() const {
    std::vector<std::string> packages;
    for (const Network& network : Networks()) {
        std::ranges::copy(network.config->MissingPackages(), std::back_inserter(packages));
    }
    return packages;
}

std::unique_ptr<IServiceInitializer> ScriptableMultiAdsManagerConfig::CreateInitializer(const Services& services) {
    AppLovinServices taken;
    taken.Take(services);
    const auto logManager = CreateAdsLog();
    MultiAdsBridge::Routes routes;
    for (const Network& network : Networks()) {
        const auto bridge = CreateBridge(*network.config, logManager, taken);
        for (const AdFormat format : network.formats) {
            routes[format] = bridge;
        }
    }
    return InitializerOf(std::make_shared<BaseAdsManager>(std::make_shared<MultiAdsBridge>(std::move(routes)), taken));
}

std::vector<ScriptableMultiAdsManagerConfig::Network> ScriptableMultiAdsManagerConfig::Networks() const {
    const std::pair<AdFormat, Config> choices[] = {
        {AdFormat::Banner, _bannerAdConfig},
        {AdFormat::Collapsible, _collapsibleAdConfig},
        {AdFormat::Rect, _rectAdConfig},
        {AdFormat::AppOpen, _appOpenAdConfig},
        {AdFormat::Interstitial, _interstitialAdConfig},
        {AdFormat::RewardedInterstitial, _rewardedInterstitialAdConfig},
        {AdFormat::Rewarded, _rewardedAdConfig},
    };
    std::vector<Network> networks;
    for (const auto& [format, config] : choices) {
        if (const auto known = std::ranges::find(networks, config, &Network::config); known != networks.end()) {
            known->formats.push_back(format);
        } else if (config) {
            networks.push_back({config, {format}});
        }
    }
    return networks;
}

}  // namespace Zorvane::Internal
