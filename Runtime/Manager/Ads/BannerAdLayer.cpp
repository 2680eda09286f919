/*
 * Keeps a rectangle's height in step with a banner ad, so the surrounding layout makes room or
 * closes up. Creation injects the ads manager, observes it and sizes the rectangle once; later
 * load and visibility events for the same format repeat the sizing.
 */
#include "Runtime/Manager/Ads/BannerAdLayer.h"

#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/LayoutGroup.h"
#include "Runtime/Core/ServiceLocator.h"
#include "Runtime/Manager/Ads/AdsManagerExtensions.h"

using namespace Engine;

namespace Zorvane {

void BannerAdLayer::Describe(TypeBuilder<BannerAdLayer>& type) {
    type.Base<Component>()
        .Field("_updateMode", &BannerAdLayer::_updateMode)
        .Field("_syncMode", &BannerAdLayer::_updateMode)  // Its name in older scenes.
        .Field("_format", &BannerAdLayer::_format)
        .Inject(&BannerAdLayer::_adsManager);
}

Vector2 BannerAdLayer::GetSize() const {
    const auto* scaler = Owner().GetComponentInParent<CanvasScaler>();
    return scaler ? AdsManagerExtensions::GetAdSize(*_adsManager, _format, *scaler) : Vector2(0);
}

void BannerAdLayer::UpdateDisplay() {
    auto& rect = RequireComponent<RectTransform>();
    // The width is kept; only the height follows the ad.
    const Vector2 size(rect.SizeDelta().x, WantedHeight(rect.SizeDelta().y));
    rect.SetSizeDelta(size);
    if (auto* layoutElement = GetComponent<LayoutElement>()) {
        layoutElement->SetPreferredWidth(size.x);
        layoutElement->SetPreferredHeight(size.y);
    }
}

void BannerAdLayer::OnCreated() {
    // Must come first, as the observer and the sizing below both use _adsManager.
    ServiceLocator::Instance().ResolveInjection(*this);
    // The trailing pack swallows whatever else an event passes, so one lambda fits both.
    const auto onChanged = [this](AdFormat format, auto...) {
        if (format == _format) {
            UpdateDisplay();
        }
    };
    _handle.AddObserver(*_adsManager, {.OnLoaded = onChanged, .OnVisibilityChanged = onChanged});
    // Covers an ad that was loaded before the observer was added.
    UpdateDisplay();
}

void BannerAdLayer::OnDestroyed() {
    // The observer captures this, so it must go before the component does.
    _handle.Dispose();
}

float BannerAdLayer::WantedHeight(float currentHeight) const {
    switch (_updateMode) {
        case UpdateMode::Always:
            return GetSize().y;
        case UpdateMode::VisibleOnly:
            return _adsManager->IsAdLoaded(_format) && _adsManager->IsAdVisible(_format) ? GetSize().y : 0;
    }
    // A stored mode outside the enum leaves the height alone.
    return currentHeight;
}

}  // namespace Zorvane
