/*
 * Builds one ads manager from the configurations chosen for the separate formats. Networks groups
 * the formats by configuration, CreateInitializer makes one bridge for each group, and a
 * MultiAdsBridge joins them under a BaseAdsManager. The services arrive as one list, from which
 * ServicesOf picks what each network asks for, so that list must cover the needs of every network
 * in the mix.
 */
#include "Runtime/Manager/Ads/Multi/MultiAdsManagerConfig.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "Engine/Content/Codec.h"
#include "Runtime/Manager/Ads/AppLovin/AppLovinAdsManager.h"
#include "Runtime/Manager/Ads/Common/Internal/BaseAdsManager.h"
#include "Runtime/Manager/Ads/Common/Internal/NetworkAdsManagerConfig.h"
#include "Runtime/Manager/Ads/Multi/MultiAdsBridge.h"

using namespace Engine;

namespace Zorvane::Internal {
namespace {

/// A network's share of the services that the mixed manager was given, in the order that network names them.
Services ServicesOf(const IServiceConfig& network, const ServiceTypes& types, const Services& services) {
    // If types is A, B, C and the network names C, A, it gets services 2 and 0, in that order.
    // This relies on types and services running in parallel.
    Services own;
    for (const Engine::Type* wanted : network.DependentServices()) {
        // Compares addresses of type descriptors, not names.
        const auto found = std::ranges::find(types, wanted);
        if (found == types.end()) {
            throw std::logic_error(fmt::format("A mix of ad networks does not provide {} to {}", wanted->FullName(),
                                               NameOf(typeid(network))));
        }
        own.push_back(services.at(static_cast<std::size_t>(found - types.begin())));
    }
    return own;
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
    // The same list whichever networks are chosen. A network that needs a service outside it makes
    // CreateInitializer throw.
    return AppLovinServices::Types();
}

std::vector<std::string> ScriptableMultiAdsManagerConfig::MissingPackages() const {
    std::vector<std::string> packages;
    // A configuration shared by several formats is asked once, but two configurations that lack
    // the same package both list it.
    for (const Network& network : Networks()) {
        std::ranges::copy(network.config->MissingPackages(), std::back_inserter(packages));
    }
    return packages;
}

std::unique_ptr<IServiceInitializer> ScriptableMultiAdsManagerConfig::CreateInitializer(const Services& services) {
    AdsServices taken;
    taken.Take(services);
    const ServiceTypes types = DependentServices();
    const auto logManager = CreateAdsLog();
    MultiAdsBridge::Routes routes;
    for (const Network& network : Networks()) {
        const ScriptableAdsManagerConfig& asset = *network.config;
        // The fields accept any ads configuration, so a wrapper such as
        // ScriptableExtendAdsManagerConfig can be assigned. It has no CreateBridge and is refused
        // here.
        const auto* config = dynamic_cast<const ScriptableNetworkAdsManagerConfig*>(&asset);
        if (!config) {
            throw std::out_of_range(NameOf(typeid(asset)) +
                                    " cannot serve a format: it is no ad network's configuration");
        }
        const auto bridge = config->CreateBridge(logManager, ServicesOf(*config, types, services));
        for (const AdFormat format : network.formats) {
            // Formats of one group get the same pointer, by which MultiAdsBridge recognises a
            // shared bridge. Formats without a configuration get no route.
            routes[format] = bridge;
        }
    }
    return InitializerOf(std::make_shared<BaseAdsManager>(std::make_shared<MultiAdsBridge>(std::move(routes)), taken));
}

// With X for Banner and AppOpen, Y for Rect and nothing else set, the result is X with Banner and
// AppOpen, then Y with Rect.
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
        // Matches by pointer, so two assets with equal contents stay two networks. An empty config
        // is never stored, so it finds no match and is dropped by the test below.
        if (const auto known = std::ranges::find(networks, config, &Network::config); known != networks.end()) {
            known->formats.push_back(format);
        } else if (config) {
            networks.push_back({config, {format}});
        }
    }
    return networks;
}

}  // namespace Zorvane::Internal
