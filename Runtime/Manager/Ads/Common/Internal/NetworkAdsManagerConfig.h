#pragma once

#include <memory>

#include "Runtime/Manager/Ads/AdsManagerConfig.h"
#include "Runtime/Manager/Ads/Common/AdUnits.h"
#include "Runtime/Manager/Ads/Common/Internal/IAdsBridge.h"
#include "Runtime/Manager/Log/ILogManager.h"

namespace Zorvane::Internal {

/// The fields that the assets of the outside networks share.
class ScriptableNetworkAdsManagerConfig : public ScriptableAdsManagerConfig {
public:
    static void Describe(Engine::TypeBuilder<ScriptableNetworkAdsManagerConfig>& type);

    /// The bridge to this network alone, for a manager that serves some formats through it and others through
    /// another network. `services` are those that `DependentServices` names, in its order.
    virtual std::shared_ptr<IAdsBridge> CreateBridge(std::shared_ptr<ILogManager> log,
                                                     const Services& services) const = 0;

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
