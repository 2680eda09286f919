/*
 * Wraps another ads manager and steps in only where a full-screen ad is asked for. A request
 * passes the background lock, then the pause between unrewarded ads, and only then reaches the
 * wrapped manager. A completed unrewarded ad starts the next pause, while a rewarded one that
 * fails may be explained to the player before the answer returns.
 */
#include "Runtime/Manager/Ads/Extend/ExtendAdsManager.h"

#include "Engine/Core/ScopeExit.h"
#include "Engine/Core/WallClock.h"
#include "Runtime/Manager/Analytics/IAnalyticsManager.h"
#include "Runtime/Manager/Background/IBackgroundManager.h"
#include "Runtime/Manager/Dialog/IDialogManager.h"
#include "Runtime/Manager/PopUp/IPopUpManager.h"

using namespace Engine;

namespace Zorvane::Internal {

void ExtendAdsManager::Describe(TypeBuilder<ExtendAdsManager>& type) {
    type.Base<IAdsManager, IObserverManager<AdsManagerObserver>>();
}

ExtendAdsManager::ExtendAdsManager(std::shared_ptr<IAdsManager> adsManager,
                                   std::shared_ptr<IAnalyticsManager> analyticsManager,
                                   std::shared_ptr<IBackgroundManager> backgroundManager,
                                   std::shared_ptr<IDialogManager> dialogManager,
                                   std::shared_ptr<IPopUpManager> popUpManager, float capDuration, bool showPopUp)
    : _adsManager(std::move(adsManager)),
      _analyticsManager(std::move(analyticsManager)),
      _backgroundManager(std::move(backgroundManager)),
      _dialogManager(std::move(dialogManager)),
      _popUpManager(std::move(popUpManager)),
      _capDuration(capDuration),
      _showPopUp(showPopUp) {
    // The dialog and pop-up services may be null when showPopUp is false, because only Explain
    // uses them.
    if (!_adsManager || !_analyticsManager || !_backgroundManager ||
        (showPopUp && !(_dialogManager && _popUpManager))) {
        throw std::invalid_argument("The extended ads manager lacks a service");
    }
}

Task<> ExtendAdsManager::Initialize(float timeOut, std::function<void(bool)> callback) {
    return WhenAll({_adsManager->Initialize(timeOut, std::move(callback)), _analyticsManager->Initialize(timeOut)});
}

bool ExtendAdsManager::IsAdLoaded(AdFormat format) const {
    return !IsCapped(format) && _adsManager->IsAdLoaded(format);
}

Task<AdShowResult> ExtendAdsManager::ShowFullScreenAd(AdFormat format, std::string placement) {
    // Tested before the pause, so a request refused by the lock is not tracked as a capped one.
    if (_backgroundManager->IsLocked()) {
        co_return AdShowResult::Locked();
    }
    if (IsCapped(format)) {
        co_return TrackCapped(format, placement);
    }
    const AdShowResult answer = co_await _adsManager->ShowFullScreenAd(format, std::move(placement));
    // The wait above ends when the ad is gone, so the pause counts from its end and not from its
    // start. Failed ads and rewarded ones leave the time as it was.
    if (answer.IsCompleted() && IsUnrewardedFormat(format)) {
        _lastFullScreenAd = WallClock::Now();
    } else if (!answer.IsCompleted() && format == AdFormat::Rewarded && _showPopUp) {
        co_await Explain(answer);
    }
    co_return answer;
}

bool ExtendAdsManager::IsCapped(AdFormat format) const {
    // With a duration of 30 and an ad that ended at 100, a request at 129 is capped (30 > 29) and
    // one at 130 is not (30 > 30 is false). Before the first completed ad there is no time to
    // compare, so nothing is capped.
    return IsUnrewardedFormat(format) && _capDuration > 0 && _lastFullScreenAd &&
           _capDuration > static_cast<float>(WallClock::Now() - *_lastFullScreenAd);
}

// The wrapped manager never hears of a capped request, so it is reported to analytics from here.
AdShowResult ExtendAdsManager::TrackCapped(AdFormat format, const std::string& placement) const {
    const AdShowResult answer{AdResult::Capped, "Capped"};
    const auto tracker = _analyticsManager->CreateFullScreenAdTracker(format, placement);
    // Runs on every way out, so the tracker is disposed even if Begin or End throws.
    const ScopeExit disposeTracker([&] { tracker->Dispose(); });
    tracker->Begin();
    tracker->End(answer.result, answer.message);
    return answer;
}

Task<> ExtendAdsManager::Explain(AdShowResult answer) {
    if (answer.result == AdResult::NotLoaded) {
        _popUpManager->Show(answer.message);
    } else {
        // Awaited, unlike the pop-up, so ShowFullScreenAd answers only after this task completes.
        co_await DialogManagerExtensions::ShowInfoDialog(*_dialogManager, answer.message);
    }
}

}  // namespace Zorvane::Internal
