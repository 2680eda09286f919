/*
 * Describes a network's ad settings to the engine and turns them into the `AdUnits` that code
 * works with. The ids are kept as raw fields and parsed anew on each call of `Units`.
 */
#include "Runtime/Manager/Ads/Common/Internal/NetworkAdsManagerConfig.h"

#include "Engine/Content/Codec.h"

namespace Zorvane::Internal {

void ScriptableNetworkAdsManagerConfig::Describe(Engine::TypeBuilder<ScriptableNetworkAdsManagerConfig>& type) {
    using Self = ScriptableNetworkAdsManagerConfig;
    // A new setting needs a line here as well as one in `Units`.
    type.Base<ScriptableAdsManagerConfig>()
        .Field("_bannerAdId", &Self::_bannerAdId)
        .Field("_rectAdId", &Self::_rectAdId)
        .Field("_appOpenAdId", &Self::_appOpenAdId)
        .Field("_interstitialAdId", &Self::_interstitialAdId)
        .Field("_rewardedInterstitialAdId", &Self::_rewardedInterstitialAdId)
        .Field("_rewardedAdId", &Self::_rewardedAdId)
        .Field("_useAdaptiveBannerAd", &Self::_useAdaptiveBannerAd)
        .Field("_useCustomAdaptiveBannerAdWidth", &Self::_useCustomAdaptiveBannerAdWidth)
        .Field("_customAdaptiveBannerAdWidth", &Self::_customAdaptiveBannerAdWidth);
}

// The custom width counts only with its switch on: a stored 320 with the switch off gives
// `nullopt`. It is filled in whether or not adaptive banners are used.
AdUnits ScriptableNetworkAdsManagerConfig::Units() const {
    // Designated initializers must keep the order in which `AdUnits` declares its members.
    return {.bannerAdId = ParseAdId(_bannerAdId),
            .rectAdId = ParseAdId(_rectAdId),
            .appOpenAdId = ParseAdId(_appOpenAdId),
            .interstitialAdId = ParseAdId(_interstitialAdId),
            .rewardedInterstitialAdId = ParseAdId(_rewardedInterstitialAdId),
            .rewardedAdId = ParseAdId(_rewardedAdId),
            .useAdaptiveBannerAd = _useAdaptiveBannerAd,
            .adaptiveBannerAdWidth =
                _useCustomAdaptiveBannerAdWidth ? std::optional(_customAdaptiveBannerAdWidth) : std::nullopt};
}

}  // namespace Zorvane::Internal
