#pragma once

#include "Runtime/Manager/Ads/AdsManagerConfig.h"
#include "Runtime/Manager/Ads/Common/AdUnits.h"

namespace Zorvane::Internal {

/// The fields that the assets of the outside networks share.
class ScriptableNetworkAdsManagerConfig : public ScriptableAdsManagerConfig {
public:
    static void Describe(Engine::TypeBuilder<ScriptableNetworkAdsManagerConfig>& type);

protected:
    AdUnits Units() const;

private:
    std::string _bannerAdId;
    std::string _rectAdId;
    std::string _appOpenAdId;
    std::string _interstitialAdId;
    std::string _rewardedInterstitialAdId;
    std::string _rewardedAdId;
    bool _useAdaptiveBannerAd = false;
    bool _useCustomAdaptiveBannerAdWidth = false;
    int _customAdaptiveBannerAdWidth = 0;  ///< Points, as the SDK takes them.
};

}  // namespace Zorvane::Internal
