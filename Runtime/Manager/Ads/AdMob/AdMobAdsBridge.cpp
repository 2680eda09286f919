/*
 * Puts AdMob behind the common ads interface. Initialize starts the SDK and then takes in the
 * listener; each Create method wraps an AdMob-specific bridge in a base ad that gets the log, and
 * adds automatic loading, or gives a null ad when the unit has no id. Payments come back the other
 * way: the ads are handed a weak pointer to this object, and OnAdPaid converts what the SDK
 * reports for the listener.
 */
#include "Runtime/Manager/Ads/AdMob/AdMobAdsBridge.h"

#include "Runtime/Manager/Ads/AdMob/AdMobBannerAdBridge.h"
#include "Runtime/Manager/Ads/AdMob/AdMobFullScreenAdBridge.h"
#include "Runtime/Manager/Ads/Common/Internal/AutoLoadAd.h"
#include "Runtime/Manager/Ads/Common/Internal/BaseBannerAd.h"
#include "Runtime/Manager/Ads/Common/Internal/BaseFullScreenAd.h"
#include "Runtime/Manager/Ads/Common/Internal/OutOfRange.h"
#include "Runtime/Manager/Ads/Null/NullAds.h"

using namespace Engine;

namespace Zorvane::Internal {
namespace {

using Platform::AdMob::AdValue;
namespace MobileAds = Platform::AdMob::MobileAds;

// Unknown is a valid answer and gives no precision; only a value outside the four cases throws.
std::optional<AdRevenuePrecision> ToPrecision(AdValue::PrecisionType precision) {
    switch (precision) {
        case AdValue::PrecisionType::Unknown:
            return std::nullopt;
        case AdValue::PrecisionType::Estimated:
            return AdRevenuePrecision::Estimated;
        case AdValue::PrecisionType::PublisherProvided:
            return AdRevenuePrecision::PublisherProvided;
        case AdValue::PrecisionType::Precise:
            return AdRevenuePrecision::Precise;
    }
    throw OutOfRange("precision", precision);
}

}  // namespace

AdMobAdsBridge::AdMobAdsBridge(std::shared_ptr<ILogManager> logManager, AdMobSettings settings,
                               std::vector<std::string> testDeviceIds)
    : _logManager(std::move(logManager)), _settings(std::move(settings)), _testDeviceIds(std::move(testDeviceIds)) {}

Task<bool> AdMobAdsBridge::Initialize(std::weak_ptr<IAdListener> listener, bool) {
    // The callback completes a copy of this source while the coroutine awaits the original, which
    // works only because copies share one state.
    const TaskSource<> started;
    MobileAds::SetRaiseAdEventsOnMainThread(true);
    MobileAds::Initialize([started](bool) { started.TrySetResult(); });
    // Set without waiting for the start, so it is in place before a caller that awaits this task
    // goes on to request ads.
    MobileAds::SetRequestConfiguration({.TestDeviceIds = _testDeviceIds});
    co_await started.GetTask();
    // Until this line OnAdPaid finds no listener and drops the payment.
    _listener = std::move(listener);
    co_return true;
}

Task<> AdMobAdsBridge::OpenInspector() {
    const TaskSource<> closed;
    MobileAds::OpenAdInspector([closed](const auto&) { closed.TrySetResult(); });
    return closed.GetTask();
}

std::shared_ptr<IBannerAd> AdMobAdsBridge::CreateView(const AdUnits::Id& id, AdFormat format, bool isAdaptive,
                                                      std::optional<int> adaptiveWidth) {
    if (!id) {
        return std::make_shared<NullBannerAd>();
    }
    const auto bridge =
        std::make_shared<AdMobBannerAdBridge>(AdMobUnit{*id, format, weak_from_this()}, isAdaptive, adaptiveWidth);
    // No retries: the SDK tries again whenever it refreshes the view.
    return AdExtensions::AutoLoad(std::make_shared<BaseBannerAd>(_logManager, bridge), 0);
}

template <class Bridge>
std::shared_ptr<IFullScreenAd> AdMobAdsBridge::CreateFullScreenAd(const AdUnits::Id& id) {
    if (!id) {
        return std::make_shared<NullFullScreenAd>();
    }
    const auto bridge = std::make_shared<Bridge>(*id, weak_from_this());
    // The SDK does not refresh a full-screen ad as it does a view, so failed loads are retried
    // here without limit.
    return AdExtensions::AutoLoad(std::make_shared<BaseFullScreenAd>(_logManager, bridge), EndlessRetries);
}

std::shared_ptr<IBannerAd> AdMobAdsBridge::CreateBannerAd() {
    return CreateView(_settings.bannerAdId, AdFormat::Banner, _settings.useAdaptiveBannerAd,
                      _settings.adaptiveBannerAdWidth);
}

std::shared_ptr<IBannerAd> AdMobAdsBridge::CreateCollapsibleAd() {
    // Always adaptive; with no width given, AdMobBannerAdBridge uses the full width.
    return CreateView(_settings.collapsibleAdId, AdFormat::Collapsible, true);
}

std::shared_ptr<IBannerAd> AdMobAdsBridge::CreateRectAd() {
    // The flag has no effect here: the banner bridge checks for the rectangle format before it
    // looks at adaptivity.
    return CreateView(_settings.rectAdId, AdFormat::Rect, false);
}

std::shared_ptr<IFullScreenAd> AdMobAdsBridge::CreateAppOpenAd() {
    return CreateFullScreenAd<AdMobAppOpenAdBridge>(_settings.appOpenAdId);
}

std::shared_ptr<IFullScreenAd> AdMobAdsBridge::CreateInterstitialAd() {
    return CreateFullScreenAd<AdMobInterstitialAdBridge>(_settings.interstitialAdId);
}

std::shared_ptr<IFullScreenAd> AdMobAdsBridge::CreateRewardedInterstitialAd() {
    return CreateFullScreenAd<AdMobRewardedInterstitialAdBridge>(_settings.rewardedInterstitialAdId);
}

std::shared_ptr<IFullScreenAd> AdMobAdsBridge::CreateRewardedAd() {
    return CreateFullScreenAd<AdMobRewardedAdBridge>(_settings.rewardedAdId);
}

void AdMobAdsBridge::OnAdPaid(const AdValue& value, AdFormat adFormat, const std::string& adUnit,
                              const std::string& adSourceName) {
    if (const auto listener = _listener.lock()) {
        // The SDK counts in millionths of a currency unit: 12,500 becomes 0.0125.
        AdListenerExtensions::OnAdPaid(*listener, {.mediationNetwork = AdNetwork::AdMob,
                                                   .monetizationNetwork = adSourceName,
                                                   .revenue = static_cast<float>(value.Value) / 1'000'000.0f,
                                                   .revenuePrecision = ToPrecision(value.Precision),
                                                   .currencyCode = value.CurrencyCode,
                                                   .adFormat = adFormat,
                                                   .adUnit = adUnit});
    }
}

}  // namespace Zorvane::Internal
