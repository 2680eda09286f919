/*
 * Gives the full-screen formats one shared bridge, which differs between them only in the unit,
 * the SDK load function and the wait for a reward. The base class here owns the loaded ad and
 * implements loading, showing and disposal. The final classes at the end add no behaviour: each
 * constructor binds a format to its load function. Payments of every adopted ad go to the listener
 * in the unit.
 */
#pragma once

#include "Runtime/Manager/Ads/AdMob/AdMobUnit.h"
#include "Runtime/Manager/Ads/Common/Internal/SdkFullScreenAdBridge.h"

namespace Zorvane::Internal {

/// Holds the one loaded ad of a unit. A shown ad is spent, but counts as loaded until the next `Load`.
class AdMobFullScreenAdBridge : public SdkFullScreenAdBridge {
public:
    // Tells only that an ad is held. `Show` also asks the SDK, so it can still fail while this is
    // true.
    bool IsLoaded() const override { return _ad != nullptr; }
    Engine::Task<Result<>> Load() override;
    Engine::Task<AdShowResult> Show(std::string placement) override;
    void Dispose() override;

protected:
    using SdkLoad = decltype(&Platform::AdMob::AppOpenAd::Load);

    // `SdkLoad` is the pointer type of the app open ad's load function, so another format fits
    // only if its own function converts to that type. Leaving out `rewardWaitingDuration` passes
    // the base an empty optional.
    AdMobFullScreenAdBridge(AdMobUnit unit, SdkLoad sdkLoad, std::optional<float> rewardWaitingDuration = {})
        : SdkFullScreenAdBridge(rewardWaitingDuration), _unit(std::move(unit)), _sdkLoad(sdkLoad) {}

private:
    // Ends the load that `Load` began. An ad that arrives when no load is pending is destroyed
    // rather than kept.
    void OnSdkLoaded(const std::shared_ptr<Platform::AdMob::FullScreenAd>& ad,
                     const std::optional<Platform::AdMob::AdError>& error);
    // Takes the ad over and subscribes to its events, which has to happen before it can be shown.
    void Adopt(std::shared_ptr<Platform::AdMob::FullScreenAd> ad);
    // Does nothing when no ad is held, so `Load` and `Dispose` call it without checking.
    void DestroyAd();

    AdMobUnit _unit;
    SdkLoad _sdkLoad;
    // Null before the first load, during a load, and after a failed load or `Dispose`.
    std::shared_ptr<Platform::AdMob::FullScreenAd> _ad;
};

// Passes no reward waiting duration, and neither does the interstitial below.
class AdMobAppOpenAdBridge final : public AdMobFullScreenAdBridge {
public:
    AdMobAppOpenAdBridge(std::string id, std::weak_ptr<IAdMobAdsListener> listener)
        : AdMobFullScreenAdBridge({std::move(id), AdFormat::AppOpen, std::move(listener)},
                                  Platform::AdMob::AppOpenAd::Load) {}
};

class AdMobInterstitialAdBridge final : public AdMobFullScreenAdBridge {
public:
    AdMobInterstitialAdBridge(std::string id, std::weak_ptr<IAdMobAdsListener> listener)
        : AdMobFullScreenAdBridge({std::move(id), AdFormat::Interstitial, std::move(listener)},
                                  Platform::AdMob::InterstitialAd::Load) {}
};

// Passes `RewardWaitingDuration` to the base, as the rewarded bridge does.
class AdMobRewardedInterstitialAdBridge final : public AdMobFullScreenAdBridge {
public:
    AdMobRewardedInterstitialAdBridge(std::string id, std::weak_ptr<IAdMobAdsListener> listener)
        : AdMobFullScreenAdBridge({std::move(id), AdFormat::RewardedInterstitial, std::move(listener)},
                                  Platform::AdMob::RewardedInterstitialAd::Load, RewardWaitingDuration) {}
};

class AdMobRewardedAdBridge final : public AdMobFullScreenAdBridge {
public:
    AdMobRewardedAdBridge(std::string id, std::weak_ptr<IAdMobAdsListener> listener)
        : AdMobFullScreenAdBridge({std::move(id), AdFormat::Rewarded, std::move(listener)},
                                  Platform::AdMob::RewardedAd::Load, RewardWaitingDuration) {}
};

}  // namespace Zorvane::Internal
