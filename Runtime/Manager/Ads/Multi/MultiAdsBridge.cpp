/*
 * Routes each ad format to the bridge chosen for it. Creating an ad looks up the format's bridge
 * and falls back to a null ad, while the start-up and the inspector go through a separate list
 * that holds each bridge once. That list is built in the constructor and does not change
 * afterwards.
 */
#include "Runtime/Manager/Ads/Multi/MultiAdsBridge.h"

#include <algorithm>

#include "Runtime/Manager/Ads/Null/NullAds.h"

using namespace Engine;

namespace Zorvane::Internal {

MultiAdsBridge::MultiAdsBridge(Routes routes) : _routes(std::move(routes)) {
    for (const auto& [format, bridge] : _routes) {
        // If Banner and Rect share bridge A and AppOpen has B, the list becomes A, B. Without this
        // test A would be initialized twice.
        if (bridge && std::ranges::count(_bridges, bridge) == 0) {
            _bridges.push_back(bridge);
        }
    }
}

Task<bool> MultiAdsBridge::Initialize(std::weak_ptr<IAdListener> listener, bool isGdprConsent) {
    for (const auto& bridge : _bridges) {
        // After a failure the later bridges are not started, even those of other formats. With no
        // bridges at all the answer is true.
        if (!co_await bridge->Initialize(listener, isGdprConsent)) {
            co_return false;
        }
    }
    co_return true;
}

Task<> MultiAdsBridge::OpenInspector() {
    for (const auto& bridge : _bridges) {
        co_await bridge->OpenInspector();
    }
}

// Callers name only NullAd; Ad is deduced from the member pointer.
template <class NullAd, class Ad>
std::shared_ptr<Ad> MultiAdsBridge::Create(AdFormat format, std::shared_ptr<Ad> (IAdsBridge::*create)()) {
    // For a format without a route this adds an empty entry, which reads as no bridge.
    const auto& bridge = _routes[format];
    const auto ad = bridge ? std::invoke(create, *bridge) : nullptr;
    // Also covers a bridge that returns null for the format, so callers always get an ad object.
    return ad ? ad : std::make_shared<NullAd>();
}

std::shared_ptr<IBannerAd> MultiAdsBridge::CreateBannerAd() {
    return Create<NullBannerAd>(AdFormat::Banner, &IAdsBridge::CreateBannerAd);
}

std::shared_ptr<IBannerAd> MultiAdsBridge::CreateCollapsibleAd() {
    return Create<NullBannerAd>(AdFormat::Collapsible, &IAdsBridge::CreateCollapsibleAd);
}

std::shared_ptr<IBannerAd> MultiAdsBridge::CreateRectAd() {
    return Create<NullBannerAd>(AdFormat::Rect, &IAdsBridge::CreateRectAd);
}

std::shared_ptr<IFullScreenAd> MultiAdsBridge::CreateAppOpenAd() {
    return Create<NullFullScreenAd>(AdFormat::AppOpen, &IAdsBridge::CreateAppOpenAd);
}

std::shared_ptr<IFullScreenAd> MultiAdsBridge::CreateInterstitialAd() {
    return Create<NullFullScreenAd>(AdFormat::Interstitial, &IAdsBridge::CreateInterstitialAd);
}

std::shared_ptr<IFullScreenAd> MultiAdsBridge::CreateRewardedInterstitialAd() {
    return Create<NullFullScreenAd>(AdFormat::RewardedInterstitial, &IAdsBridge::CreateRewardedInterstitialAd);
}

std::shared_ptr<IFullScreenAd> MultiAdsBridge::CreateRewardedAd() {
    return Create<NullFullScreenAd>(AdFormat::Rewarded, &IAdsBridge::CreateRewardedAd);
}

}  // namespace Zorvane::Internal
