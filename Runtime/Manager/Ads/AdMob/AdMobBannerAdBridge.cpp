/*
 * Drives one AdMob banner view through its life. Initialize creates the view and must come first;
 * Load, SetVisible and SetPosition work on it until Dispose destroys it, and throw outside that
 * time. Each end of a load goes to the callback and to the task that Load gave out.
 */
#include "Runtime/Manager/Ads/AdMob/AdMobBannerAdBridge.h"

#include "Engine/Core/Random.h"
#include "Engine/Core/Screen.h"
#include "Platform/Device/Device.h"
#include "Runtime/Manager/Ads/Common/Internal/OutOfRange.h"

using namespace Engine;

namespace Zorvane::Internal {

namespace Sdk = Platform::AdMob;

namespace {

/// In an editor the SDK works on a make-believe screen 1080 high: this many pixels make one of its units.
std::optional<float> EditorScale() {
    // A screen 2160 high gives 2.
    return Platform::Device::Current().isEditor ? std::optional(Screen::Current().size.y / 1080.0f) : std::nullopt;
}

}  // namespace

void AdMobBannerAdBridge::Initialize(LoadCallback loadCallback) {
    _loadCallback = std::move(loadCallback);
    _ad = std::make_unique<Sdk::BannerView>(_unit.id, ChooseSize(), Sdk::AdPosition::Bottom);
    _ad->OnBannerAdLoaded.Subscribe(weak_from_this(), [this] {
        _isLoaded = true;
        _size = Vector2(View().GetWidthInPixels(), View().GetHeightInPixels()) * EditorScale().value_or(1);
        OnLoadEnded(Result<>::Ok());
    });
    _ad->OnBannerAdLoadFailed.Subscribe(
        weak_from_this(), [this](const Sdk::AdError& error) { OnLoadEnded(Result<>::Fail(error.GetMessage())); });
    _unit.ReportPayments(*_ad);
}

Task<Result<>> AdMobBannerAdBridge::Load() {
    Sdk::AdRequest request;
    if (_unit.format == AdFormat::Collapsible) {
        request.Extras = {{"collapsible", "bottom"}, {"collapsible_request_id", Random::NewGuid()}};
    }
    // A new source for each load. Its task is taken before LoadAd, so a result that arrives during
    // that call is not missed.
    _loadTcs = {};
    const Task<Result<>> load = _loadTcs.GetTask();
    View().LoadAd(request);
    return load;
}

void AdMobBannerAdBridge::SetVisible(bool visible) {
    if (visible) {
        View().Show();
    } else {
        View().Hide();
    }
}

void AdMobBannerAdBridge::SetPosition(AdPosition position) {
    if (EnumName(position).empty()) {
        throw OutOfRange("position", position);
    }
    View().SetPosition(static_cast<Sdk::AdPosition>(position));  // The two enumerations share their values.
}

void AdMobBannerAdBridge::SetPosition(Vector2 position) {
    // At a scale of 3, pixel 100 becomes 33.3 and is cut to 33.
    const Vector2 points = position / EditorScale().value_or(Sdk::MobileAds::Utils::GetDeviceScale());
    View().SetPosition(Math::TruncateToInt(points.x), Math::TruncateToInt(points.y));
}

void AdMobBannerAdBridge::Dispose() {
    // Moving the view out leaves `_ad` empty, so a second call destroys nothing and View throws
    // from here on.
    if (const auto view = std::move(_ad)) {
        view->Destroy();
    }
    // Ends a load still under way, so whoever awaits it is not left hanging.
    _loadTcs.TrySetResult(Result<>::Fail("No ads"));
}

Sdk::BannerView& AdMobBannerAdBridge::View() const {
    if (!_ad) {
        throw std::logic_error("The banner has no view");
    }
    return *_ad;
}

Sdk::AdSize AdMobBannerAdBridge::ChooseSize() const {
    // Comes first, so a rectangle stays one even when marked adaptive.
    if (_unit.format == AdFormat::Rect) {
        return Sdk::AdSize::MediumRectangle;
    }
    if (_isAdaptive) {
        return Sdk::AdSize::GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(
            _adaptiveWidth.value_or(Sdk::AdSize::FullWidth));
    }
    return Sdk::AdSize::Banner;
}

void AdMobBannerAdBridge::OnLoadEnded(const Result<>& result) {
    // When the SDK refreshes the view by itself, the callback hears of it again, while the
    // finished task stays as it is.
    _loadCallback(result);
    _loadTcs.TrySetResult(result);
}

}  // namespace Zorvane::Internal
