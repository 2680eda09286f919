/*
 * Loads, shows and destroys one full-screen ad at a time, and turns the SDK's callbacks into the
 * results of the tasks that the base class begins. `Load` drops the held ad and asks the SDK for
 * another, which the callback either adopts or destroys. `Show` needs an adopted ad, whose events
 * then carry the outcome to the base class.
 */
#include "Runtime/Manager/Ads/AdMob/AdMobFullScreenAdBridge.h"

using namespace Engine;

namespace Zorvane::Internal {

using Platform::AdMob::AdError;
using Platform::AdMob::FullScreenAd;

Task<Result<>> AdMobFullScreenAdBridge::Load() {
    // The old ad goes first, so `IsLoaded` is false while the new load runs and stays false if it
    // fails.
    DestroyAd();
    const Task<Result<>> load = BeginLoad();
    // The captured shared pointer keeps the bridge alive for as long as the SDK holds the
    // callback, which makes the raw `this` valid in it.
    _sdkLoad(_unit.id, {},
             [this, alive = shared_from_this()](const auto& ad, const auto& error) { OnSdkLoaded(ad, error); });
    return load;
}

Task<AdShowResult> AdMobFullScreenAdBridge::Show(std::string) {
    // Holding an ad is not enough, as the SDK may refuse to show one that was already shown. The
    // refusal comes back as a finished task, before `BeginShow` starts anything.
    if (!_ad || !_ad->CanShowAd()) {
        return FromResult(AdShowResult{AdResult::Failed, "Failed to show"});
    }
    const Task<AdShowResult> show = BeginShow();
    if (OffersReward()) {
        _ad->Show([this, alive = shared_from_this()] { OnRewarded(); });
    } else {
        _ad->Show();
    }
    return show;
}

void AdMobFullScreenAdBridge::Dispose() {
    DestroyAd();
    SdkFullScreenAdBridge::Dispose();
}

void AdMobFullScreenAdBridge::OnSdkLoaded(const std::shared_ptr<FullScreenAd>& ad,
                                          const std::optional<AdError>& error) {
    // A missing ad counts as a failure even without an error, and then the message is empty.
    if (error || !ad) {
        OnLoadEnded(Result<>::Fail(error ? error->GetMessage() : ""));
    } else if (IsLoading()) {
        Adopt(ad);
        OnLoadEnded(Result<>::Ok());
    } else {
        ad->Destroy();  // Disposed in the meantime.
    }
}

void AdMobFullScreenAdBridge::Adopt(std::shared_ptr<FullScreenAd> ad) {
    _ad = std::move(ad);
    // The handlers use a raw `this`, so each subscription is tied to the bridge through a weak
    // pointer.
    _ad->OnAdFullScreenContentOpened.Subscribe(weak_from_this(), [this] { OnDisplayed(); });
    _ad->OnAdFullScreenContentFailed.Subscribe(weak_from_this(),
                                               [this](const AdError& error) { OnDisplayFailed(error.GetMessage()); });
    _ad->OnAdFullScreenContentClosed.Subscribe(weak_from_this(), [this] { OnClosed(); });
    _unit.ReportPayments(*_ad);
}

void AdMobFullScreenAdBridge::DestroyAd() {
    // Moving the pointer out leaves `_ad` null before `Destroy` runs, so a second call finds
    // nothing to destroy.
    if (const auto ad = std::move(_ad)) {
        ad->Destroy();
    }
}

}  // namespace Zorvane::Internal
