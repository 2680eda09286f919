/*
 * Offers shorthand for the ads manager's calls that take a format, a wait for a format's load, and
 * conversions between screen pixels and canvas units. The shorthand functions keep no state and
 * only fill in the format. `WaitForLoad` turns the manager's observer events into one task. The
 * size helpers build on `GetAdSizeRatio`, which weighs the screen against the canvas scaler's
 * reference resolution.
 */
#include "Runtime/Manager/Ads/AdsManagerExtensions.h"

#include "Engine/Core/ScopeExit.h"
#include "Engine/Core/Screen.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"
#include "Runtime/Core/TaskUtils.h"

using namespace Engine;

namespace Zorvane::AdsManagerExtensions {

bool IsBannerAdLoaded(const IAdsManager& manager) {
    return manager.IsAdLoaded(AdFormat::Banner);
}

bool IsRectAdLoaded(const IAdsManager& manager) {
    return manager.IsAdLoaded(AdFormat::Rect);
}

bool IsBannerAdVisible(const IAdsManager& manager) {
    return manager.IsAdVisible(AdFormat::Banner);
}

bool IsRectAdVisible(const IAdsManager& manager) {
    return manager.IsAdVisible(AdFormat::Rect);
}

Vector2 GetBannerAdSize(const IAdsManager& manager) {
    return manager.GetAdSize(AdFormat::Banner);
}

// In canvas units, whereas the overload without a scaler returns the manager's own figure.
Vector2 GetBannerAdSize(const IAdsManager& manager, const CanvasScaler& scaler) {
    return GetAdSize(manager, AdFormat::Banner, scaler);
}

Vector2 GetBannerAdPosition(const IAdsManager& manager) {
    return manager.GetAdPosition(AdFormat::Banner);
}

Vector2 GetRectAdPosition(const IAdsManager& manager) {
    return manager.GetAdPosition(AdFormat::Rect);
}

void SetBannerAdVisible(IAdsManager& manager, bool visible) {
    manager.SetAdVisible(AdFormat::Banner, visible);
}

void SetRectAdVisible(IAdsManager& manager, bool visible) {
    manager.SetAdVisible(AdFormat::Rect, visible);
}

void SetBannerAdPosition(IAdsManager& manager, AdPosition position) {
    manager.SetAdPosition(AdFormat::Banner, position);
}

void SetBannerAdPosition(IAdsManager& manager, Vector2 position) {
    manager.SetAdPosition(AdFormat::Banner, position);
}

void SetRectAdPosition(IAdsManager& manager, AdPosition position) {
    manager.SetAdPosition(AdFormat::Rect, position);
}

void SetRectAdPosition(IAdsManager& manager, Vector2 position) {
    manager.SetAdPosition(AdFormat::Rect, position);
}

void SetRectAdAnchor(IAdsManager& manager, Vector2 anchor) {
    manager.SetAdAnchor(AdFormat::Rect, anchor);
}

Task<AdShowResult> ShowAppOpenAd(IAdsManager& manager, std::string placement) {
    return manager.ShowFullScreenAd(AdFormat::AppOpen, std::move(placement));
}

Task<AdShowResult> ShowInterstitialAd(IAdsManager& manager, std::string placement) {
    return manager.ShowFullScreenAd(AdFormat::Interstitial, std::move(placement));
}

Task<AdShowResult> ShowRewardedInterstitialAd(IAdsManager& manager, std::string placement) {
    return manager.ShowFullScreenAd(AdFormat::RewardedInterstitial, std::move(placement));
}

Task<AdShowResult> ShowRewardedAd(IAdsManager& manager, std::string placement) {
    return manager.ShowFullScreenAd(AdFormat::Rewarded, std::move(placement));
}

// The outcome is settled by whichever comes first: a load of the format, a failed load of it, or
// the time-out.
Task<Result<>> WaitForLoad(IAdsManager& manager, AdFormat format, float timeOut) {
    // An ad that is already loaded may raise no further event, so waiting for one could end in a
    // time-out.
    if (manager.IsAdLoaded(format)) {
        co_return Result<>::Ok();
    }
    // The lambdas below capture copies of this source, and all of them settle the same task.
    const TaskSource<Result<>> outcome;
    AdsManagerObserver observer;
    // The observer hears of every format, so events of the others are filtered out. `TrySetResult`
    // is used because the task may already be settled.
    observer.OnLoaded = [outcome, format](AdFormat loaded) {
        if (loaded == format) {
            outcome.TrySetResult(Result<>::Ok());
        }
    };
    observer.OnFailedToLoad = [outcome, format](AdFormat failed, const std::string& message) {
        if (failed == format) {
            outcome.TrySetResult(Result<>::Fail(message));
        }
    };
    const auto subscription = manager.AddObserver(std::move(observer));
    // Unsubscribes however the coroutine ends, so no observer is left behind with the manager.
    const ScopeExit unsubscribe([&] { subscription->Dispose(); });
    // If the time runs out after a load or a failure was reported, the earlier result stands.
    TaskExtensions::AddTimeOut(outcome.GetTask(), timeOut,
                               [outcome] { outcome.TrySetResult(Result<>::Fail("Time out")); });
    co_return co_await outcome.GetTask();
}

// The canvas must carry a `CanvasScaler`.
float GetAdSizeRatio(const Canvas& canvas) {
    return GetAdSizeRatio(canvas.RequireComponent<CanvasScaler>());
}

// Blends the width and height ratios linearly. A 1080x2400 screen with a 1080x1920 reference has
// ratios 1 and 1.25, so a match of 0 gives 1, a match of 1 gives 1.25 and a match of 0.5 gives
// 1.125.
float GetAdSizeRatio(const CanvasScaler& scaler) {
    const Vector2 ratios = Vector2(Screen::Current().size) / scaler.ReferenceResolution();
    return glm::mix(ratios.x, ratios.y, scaler.Match());
}

// Dividing by pixels per unit turns pixels into units: at a ratio of 1.125, an ad 180 pixels high
// takes 160 units.
Vector2 GetAdSize(const IAdsManager& manager, AdFormat format, const CanvasScaler& scaler) {
    return manager.GetAdSize(format) / GetAdSizeRatio(scaler);
}

// The two values come from different corners: the left inset is stored with the bottom-left corner
// and the top inset with the top-right one.
Vector2 GetSafeAreaOffset() {
    const Screen& screen = Screen::Current();
    return {screen.insetsBottomLeft.x, screen.insetsTopRight.y};
}

}  // namespace Zorvane::AdsManagerExtensions
