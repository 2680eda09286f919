/*
 * Places banner and rectangle ads through the MAX SDK, as views addressed by unit id. Callers work
 * in screen pixels and the SDK in points, so values are scaled by the screen density on the way in
 * and out. Initialize creates the view and reports each load result to the callback, so it comes
 * before the calls that show, move or destroy the view. Subclasses supply the SDK functions and a
 * size fixed at construction.
 */
#include "Runtime/Manager/Ads/AppLovin/AppLovinViewAdBridge.h"

#include "Engine/Core/Screen.h"
#include "Runtime/Manager/Ads/AdsManagerExtensions.h"
#include "Runtime/Manager/Ads/Common/Internal/OutOfRange.h"

using namespace Engine;
using namespace Platform::AppLovin;

namespace Zorvane::Internal {
namespace {

// In points.
constexpr Vector2 PhoneBannerSize{320, 50};
constexpr Vector2 TabletBannerSize{728, 90};
constexpr Vector2 RectSize{300, 250};

// At density 3 a fixed phone banner of 320 x 50 points gives 960 x 150 pixels. An adaptive one of
// width 400 at density 2 is 800 pixels wide; with no width it takes the screen's, which is in
// pixels already and is not multiplied.
Vector2 BannerSizeInPixels(bool isAdaptive, std::optional<int> adaptiveWidth) {
    const float density = MaxSdkUtils::GetScreenDensity();
    if (!isAdaptive) {
        return (MaxSdkUtils::IsTablet() ? TabletBannerSize : PhoneBannerSize) * density;
    }
    return {adaptiveWidth ? *adaptiveWidth * density : Screen::Current().size.x,
            MaxSdkUtils::GetAdaptiveBannerHeight(-1) * density};
}

AdViewPosition ToSdkPosition(AdPosition position) {
    switch (position) {
        case AdPosition::Top:
            return AdViewPosition::TopCenter;
        case AdPosition::Bottom:
            return AdViewPosition::BottomCenter;
        case AdPosition::TopLeft:
            return AdViewPosition::TopLeft;
        case AdPosition::TopRight:
            return AdViewPosition::TopRight;
        case AdPosition::BottomLeft:
            return AdViewPosition::BottomLeft;
        case AdPosition::BottomRight:
            return AdViewPosition::BottomRight;
    }
    // Reached only by a number outside the enum. The switch has no default, so compilers can warn
    // when a new member lacks a case.
    throw OutOfRange("position", position);
}

}  // namespace

void AppLovinViewAdBridge::Initialize(LoadCallback loadCallback) {
    Events().OnAdLoadedEvent.Subscribe(weak_from_this(), [this, loadCallback](const std::string&) {
        // State is updated before the callback, so a listener that reads Position or IsLoaded sees
        // the new load. A layout at (10, 20) with density 2 gives (20, 40).
        const Layout layout = _sdk.getLayout(_id);
        _isLoaded = true;
        _position = Vector2(layout.x, layout.y) * MaxSdkUtils::GetScreenDensity();
        loadCallback(Result<>::Ok());
    });
    Events().OnAdLoadFailedEvent.Subscribe(
        weak_from_this(),
        [loadCallback](const std::string&, const ErrorInfo& error) { loadCallback(Result<>::Fail(error.Message)); });
    // Created last, so that a load which ends at once finds the handlers in place.
    _sdk.create(_id, AdViewPosition::BottomCenter);
}

void AppLovinViewAdBridge::SetVisible(bool visible) {
    (visible ? _sdk.show : _sdk.hide)(_id);
}

void AppLovinViewAdBridge::SetPosition(AdPosition position) {
    _sdk.align(_id, ToSdkPosition(position));
}

void AppLovinViewAdBridge::SetPosition(Vector2 position) {
    // With an offset of (0, 100) and density 2, pixel (100, 300) becomes point (50, 100).
    const Vector2 points = (position - AdsManagerExtensions::GetSafeAreaOffset()) / MaxSdkUtils::GetScreenDensity();
    _sdk.move(_id, points.x, points.y);
}

void AppLovinViewAdBridge::Dispose() {
    _sdk.destroy(_id);
    Events().OnAdLoadedEvent.Unsubscribe(weak_from_this());
    Events().OnAdLoadFailedEvent.Unsubscribe(weak_from_this());
}

// UpdateBannerPosition appears twice because the pointer types of align and move each pick their
// own overload.
AppLovinBannerAdBridge::AppLovinBannerAdBridge(std::string id, bool isAdaptive, std::optional<int> adaptiveWidth)
    : AppLovinViewAdBridge(std::move(id),
                           {MaxSdkCallbacks::Banner, MaxSdk::CreateBanner, MaxSdk::ShowBanner, MaxSdk::HideBanner,
                            MaxSdk::UpdateBannerPosition, MaxSdk::UpdateBannerPosition, MaxSdk::SetBannerPlacement,
                            MaxSdk::GetBannerLayout, MaxSdk::DestroyBanner},
                           BannerSizeInPixels(isAdaptive, adaptiveWidth)),
      _isAdaptive(isAdaptive),
      _adaptiveWidth(adaptiveWidth) {}

void AppLovinBannerAdBridge::Initialize(LoadCallback loadCallback) {
    AppLovinViewAdBridge::Initialize(std::move(loadCallback));
    MaxSdk::SetBannerExtraParameter(_id, "adaptive_banner", _isAdaptive ? "true" : "false");
    if (!_isAdaptive) {
        MaxSdk::SetBannerWidth(_id, PhoneBannerSize.x);
    } else if (_adaptiveWidth) {
        // With no width set, nothing is sent and the SDK keeps its own default.
        MaxSdk::SetBannerWidth(_id, static_cast<float>(*_adaptiveWidth));
    }
}

AppLovinRectAdBridge::AppLovinRectAdBridge(std::string id)
    : AppLovinViewAdBridge(
          std::move(id),
          {MaxSdkCallbacks::MRec, MaxSdk::CreateMRec, MaxSdk::ShowMRec, MaxSdk::HideMRec, MaxSdk::UpdateMRecPosition,
           MaxSdk::UpdateMRecPosition, MaxSdk::SetMRecPlacement, MaxSdk::GetMRecLayout, MaxSdk::DestroyMRec},
          RectSize * MaxSdkUtils::GetScreenDensity()) {}

}  // namespace Zorvane::Internal
