/*
 * Registers the serialized fields of the IronSource asset and states what it depends on: the
 * services common to ads managers, the ad-quality initializer and one package.
 */
#include "Runtime/Manager/Ads/IronSource/IronSourceAdsManagerConfig.h"

#include "Engine/Content/Codec.h"
#include "Runtime/Manager/Ads/Common/Internal/AdsServices.h"
#include "Runtime/Manager/Ads/IronSource/IronSourceAdQualityInitializer.h"

namespace Zorvane::Internal {

void ScriptableIronSourceAdsManagerConfig::Describe(Engine::TypeBuilder<ScriptableIronSourceAdsManagerConfig>& type) {
    using Self = ScriptableIronSourceAdsManagerConfig;
    // The reader interface is registered as a base too, beside the asset type.
    type.Base<ScriptableAdsManagerConfig, IIronSourceAdsManagerConfig>()
        .Field("_appKey", &Self::_appKey)
        .Field("_isBannerAdEnabled", &Self::_isBannerAdEnabled)
        .Field("_isInterstitialAdEnabled", &Self::_isInterstitialAdEnabled)
        .Field("_isRewardedAdEnabled", &Self::_isRewardedAdEnabled)
        .Field("_useAdaptiveBannerAd", &Self::_useAdaptiveBannerAd)
        .Field("_bannerAdPosition", &Self::_bannerAdPosition);
}

ServiceTypes ScriptableIronSourceAdsManagerConfig::DependentServices() const {
    ServiceTypes types = AdsServices::Types();
    // Goes last, so the common services keep the positions that AdsServices::Types gives them.
    types.push_back(&Engine::TypeOf<IIronSourceAdQualityInitializer>());
    return types;
}

std::vector<std::string> ScriptableIronSourceAdsManagerConfig::MissingPackages() const {
    // Does not depend on the fields: the package is reported even when every format is disabled.
    return {"com.zorvane.ironsource"};
}

}  // namespace Zorvane::Internal
