/*
 * Drives full-screen ad units through the MAX SDK and its callbacks. Load and Show open a pending
 * task in the base class and then call the SDK; the events subscribed in Initialize later report
 * the outcome that settles it. Initialize must therefore run before the first Load, and Dispose
 * undoes it. The subclasses differ in the SDK functions, reward wait and pre-bid loader they pass.
 */
#include "Runtime/Manager/Ads/AppLovin/AppLovinFullScreenAdBridge.h"

using namespace Engine;
using namespace Platform::AppLovin;

namespace Zorvane::Internal {

AppLovinFullScreenAdBridge::AppLovinFullScreenAdBridge(std::string id, SdkCalls sdk,
                                                       std::optional<float> rewardWaitingDuration,
                                                       std::shared_ptr<IAmazonAdLoader> amazonAdLoader)
    : SdkFullScreenAdBridge(rewardWaitingDuration),
      _id(std::move(id)),
      _sdk(sdk),
      _amazonAdLoader(std::move(amazonAdLoader)) {}

void AppLovinFullScreenAdBridge::Initialize(std::function<void()> displayCallback) {
    SdkFullScreenAdBridge::Initialize(std::move(displayCallback));
    AdEvents& events = Events();
    // Serves as the key by which Dispose removes the handlers. It is empty until a shared_ptr owns
    // the bridge, so Initialize cannot be called from a constructor.
    const auto self = weak_from_this();
    events.OnAdLoadedEvent.Subscribe(self, [this](const auto&) { OnLoadEnded(Result<>::Ok()); });
    events.OnAdLoadFailedEvent.Subscribe(
        self, [this](const auto&, const ErrorInfo& error) { OnLoadEnded(Result<>::Fail(error.Message)); });
    events.OnAdDisplayedEvent.Subscribe(self, [this](const auto&) { OnDisplayed(); });
    events.OnAdDisplayFailedEvent.Subscribe(
        self, [this](const auto&, const ErrorInfo& error) { OnDisplayFailed(error.Message); });
    // A format without a reward skips this subscription, though Dispose unsubscribes either way.
    if (OffersReward()) {
        events.OnAdReceivedRewardEvent.Subscribe(self, [this](const auto&) { OnRewarded(); });
    }
    events.OnAdHiddenEvent.Subscribe(self, [this](const auto&) { OnClosed(); });
}

Task<Result<>> AppLovinFullScreenAdBridge::Load() {
    // Begun first, so the load counts as pending while the pre-bid is awaited and IsLoading can
    // tell below whether it still is.
    const Task<Result<>> load = BeginLoad();
    if (_amazonAdLoader) {
        co_await _amazonAdLoader->Load();
    }
    // The wait above gives other code a chance to end the load; if it has, the SDK is not asked
    // and the finished result is returned.
    if (IsLoading()) {
        _sdk.load(_id);
    }
    co_return co_await load;
}

Task<AdShowResult> AppLovinFullScreenAdBridge::Show(std::string placement) {
    // Begun before the SDK call, so a callback raised inside it already finds a show in progress.
    const Task<AdShowResult> show = BeginShow();
    // An empty placement becomes nullopt, while "home" is passed on as it is.
    _sdk.show(_id, placement.empty() ? std::nullopt : std::optional(placement));
    return show;
}

void AppLovinFullScreenAdBridge::Dispose() {
    AdEvents& events = Events();
    const auto self = weak_from_this();
    events.OnAdLoadedEvent.Unsubscribe(self);
    events.OnAdLoadFailedEvent.Unsubscribe(self);
    events.OnAdDisplayedEvent.Unsubscribe(self);
    events.OnAdDisplayFailedEvent.Unsubscribe(self);
    events.OnAdReceivedRewardEvent.Unsubscribe(self);
    events.OnAdHiddenEvent.Unsubscribe(self);
    SdkFullScreenAdBridge::Dispose();
}

// Has no reward wait and a null loader, so Load goes straight to the SDK.
AppLovinAppOpenAdBridge::AppLovinAppOpenAdBridge(std::string id)
    : AppLovinFullScreenAdBridge(
          std::move(id),
          {MaxSdkCallbacks::AppOpen, MaxSdk::LoadAppOpenAd, MaxSdk::IsAppOpenAdReady, MaxSdk::ShowAppOpenAd},
          std::nullopt, nullptr) {}

AppLovinInterstitialAdBridge::AppLovinInterstitialAdBridge(std::string id,
                                                           std::shared_ptr<IAmazonAdLoader> amazonAdLoader)
    : AppLovinFullScreenAdBridge(std::move(id),
                                 {MaxSdkCallbacks::Interstitial, MaxSdk::LoadInterstitial, MaxSdk::IsInterstitialReady,
                                  MaxSdk::ShowInterstitial},
                                 std::nullopt, std::move(amazonAdLoader)) {}

AppLovinRewardedInterstitialAdBridge::AppLovinRewardedInterstitialAdBridge(std::string id)
    : AppLovinFullScreenAdBridge(std::move(id),
                                 {MaxSdkCallbacks::RewardedInterstitial, MaxSdk::LoadRewardedInterstitialAd,
                                  MaxSdk::IsRewardedInterstitialAdReady, MaxSdk::ShowRewardedInterstitialAd},
                                 RewardWaitingDuration, nullptr) {}

AppLovinRewardedAdBridge::AppLovinRewardedAdBridge(std::string id, std::shared_ptr<IAmazonAdLoader> amazonAdLoader)
    : AppLovinFullScreenAdBridge(
          std::move(id),
          {MaxSdkCallbacks::Rewarded, MaxSdk::LoadRewardedAd, MaxSdk::IsRewardedAdReady, MaxSdk::ShowRewardedAd},
          RewardWaitingDuration, std::move(amazonAdLoader)) {}

}  // namespace Zorvane::Internal
