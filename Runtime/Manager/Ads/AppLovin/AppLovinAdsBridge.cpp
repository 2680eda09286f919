/*
 * Creates the ads of the AppLovin network and reports what they earn. Each `Create` method wraps
 * an SDK bridge in the common ad class, or returns a null ad when the settings hold no id for the
 * format. Creating an ad also records the format's events in `_served`. `Initialize` subscribes to
 * the recorded events and then starts the SDK, so the ads have to be created before it is called.
 * Each paid event with a known revenue then goes to the listener.
 */
#include "Runtime/Manager/Ads/AppLovin/AppLovinAdsBridge.h"

#include "Runtime/Manager/Ads/AppLovin/AppLovinFullScreenAdBridge.h"
#include "Runtime/Manager/Ads/AppLovin/AppLovinViewAdBridge.h"
#include "Runtime/Manager/Ads/Common/Internal/AutoLoadAd.h"
#include "Runtime/Manager/Ads/Common/Internal/BaseBannerAd.h"
#include "Runtime/Manager/Ads/Common/Internal/BaseFullScreenAd.h"
#include "Runtime/Manager/Ads/Null/NullAds.h"

using namespace Engine;
using namespace Platform::AppLovin;

namespace Zorvane::Internal {
namespace {

constexpr float AdQualityTimeOut = 1;

/// The SDK has three ways of saying that it does not know.
bool IsRevenueKnown(const AdInfo& info) {
    // A revenue of 0 with the precision "estimated" counts as known, but -1 does not, whatever its
    // precision. The comparison is approximate because the value is a floating-point number.
    return !info.RevenuePrecision.empty() && info.RevenuePrecision != "undefined" &&
           !Math::Approximately(static_cast<float>(info.Revenue), -1);
}

// The match is exact and case-sensitive. Other text gives no precision, but the revenue is still
// reported.
std::optional<AdRevenuePrecision> ToPrecision(const std::string& text) {
    if (text == "exact") {
        return AdRevenuePrecision::Precise;
    }
    if (text == "estimated") {
        return AdRevenuePrecision::Estimated;
    }
    if (text == "publisher_defined") {
        return AdRevenuePrecision::PublisherProvided;
    }
    return std::nullopt;
}

// Describes one payment twice: as a typed record and as named analytics parameters. The precision
// is only in the record.
void ReportRevenue(IAdListener& listener, AdFormat format, const AdInfo& info) {
    const AdRevenue revenue{.mediationNetwork = AdNetwork::AppLovin,
                            .monetizationNetwork = info.NetworkName,
                            .revenue = info.Revenue,
                            .revenuePrecision = ToPrecision(info.RevenuePrecision),
                            .currencyCode = "USD",
                            .adFormat = format,
                            .adFormatString = info.AdFormat,
                            .adUnit = info.AdUnitIdentifier,
                            .placement = info.Placement};
    // The currency is read from the record, so the two descriptions cannot disagree on it.
    const AnalyticsParameters parameters{
        {"ad_platform", "appLovin"},        {"ad_source", info.NetworkName}, {"ad_unit_name", info.AdUnitIdentifier},
        {"ad_format", info.AdFormat},       {"placement", info.Placement},   {"value", info.Revenue},
        {"currency", revenue.currencyCode},
    };
    listener.OnAdPaid(revenue, {}, parameters);
}

}  // namespace

AppLovinAdsBridge::AppLovinAdsBridge(std::shared_ptr<ILogManager> logManager, AppLovinSettings settings,
                                     std::shared_ptr<IAppLovinInitializer> appLovinInitializer,
                                     std::shared_ptr<IIronSourceAdQualityInitializer> ironSourceAdQualityInitializer)
    : _logManager(std::move(logManager)),
      _settings(std::move(settings)),
      _appLovinInitializer(std::move(appLovinInitializer)),
      _ironSourceAdQualityInitializer(std::move(ironSourceAdQualityInitializer)) {
    // Checks the members, as the parameters have been moved from by now. Failing here shows a
    // wiring mistake at construction rather than when `Initialize` uses the pointer.
    if (!_appLovinInitializer) {
        throw std::invalid_argument("Missing AppLovin initializer");
    }
    if (!_ironSourceAdQualityInitializer) {
        throw std::invalid_argument("Missing IronSource ad quality initializer");
    }
}

Task<bool> AppLovinAdsBridge::Initialize(std::weak_ptr<IAdListener> listener, bool) {
    // Covers only the formats created so far. With just a banner and a rewarded id set, and both
    // ads created, there are two subscriptions. They are made before the SDK starts, so payments
    // are heard from the outset.
    for (const auto& [format, events] : _served) {
        // The listener is held weakly and also governs the subscription, so the bridge does not
        // keep it alive. The format is captured because the event itself carries only the SDK's
        // text for it.
        events->OnAdRevenuePaidEvent.Subscribe(listener, [listener, format](const std::string&, const AdInfo& info) {
            if (IsRevenueKnown(info)) {
                ReportRevenue(*listener.lock(), format, info);
            }
        });
    }
    const bool isReady = co_await _appLovinInitializer->Initialize();
    // Without an app key this step is skipped. Its result is not read: the returned value is the
    // AppLovin initializer's alone.
    if (_settings.ironSourceAppKey) {
        co_await _ironSourceAdQualityInitializer->Initialize(*_settings.ironSourceAppKey, AdQualityTimeOut);
    }
    co_return isReady;
}

// Nothing here waits for the debugger to close.
Task<> AppLovinAdsBridge::OpenInspector() {
    MaxSdk::ShowMediationDebugger();
    return {};
}

// `options` follow the id into the bridge's constructor, so their number and order must match it.
// The banner passes two and the rectangle none.
template <class Bridge, class... Options>
std::shared_ptr<IBannerAd> AppLovinAdsBridge::CreateView(AdFormat format, const AdUnits::Id& id, Options... options) {
    // Returning before `_served` is touched means that an unset format gets no revenue
    // subscription. Callers get a null object and need no check of their own.
    if (!id) {
        return std::make_shared<NullBannerAd>();
    }
    const auto bridge = std::make_shared<Bridge>(*id, options...);
    // Creating the same format again replaces this entry, so `Initialize` still subscribes once
    // for it and a payment is not reported twice.
    _served[format] = &bridge->Events();
    return std::make_shared<BaseBannerAd>(_logManager, bridge);
}

// Follows the same steps as `CreateView`, but the bridge takes only the id.
template <class Bridge>
std::shared_ptr<IFullScreenAd> AppLovinAdsBridge::CreateFullScreenAd(AdFormat format, const AdUnits::Id& id) {
    if (!id) {
        return std::make_shared<NullFullScreenAd>();
    }
    const auto bridge = std::make_shared<Bridge>(*id);
    _served[format] = &bridge->Events();
    // Full-screen ads are wrapped to load by themselves, with `EndlessRetries` as the retry
    // setting. The views above are returned without such a wrapper.
    return AdExtensions::AutoLoad(std::make_shared<BaseFullScreenAd>(_logManager, bridge), EndlessRetries);
}

std::shared_ptr<IBannerAd> AppLovinAdsBridge::CreateBannerAd() {
    return CreateView<AppLovinBannerAdBridge>(AdFormat::Banner, _settings.bannerAdId, _settings.useAdaptiveBannerAd,
                                              _settings.adaptiveBannerAdWidth);
}

std::shared_ptr<IBannerAd> AppLovinAdsBridge::CreateCollapsibleAd() {
    return std::make_shared<NullBannerAd>();  // The network has no such format.
}

// The rectangle has no adaptive size, so it passes no options.
std::shared_ptr<IBannerAd> AppLovinAdsBridge::CreateRectAd() {
    return CreateView<AppLovinRectAdBridge>(AdFormat::Rect, _settings.rectAdId);
}

// The template argument and the format must name the same kind of ad, as the format is what the
// revenue is reported under.
std::shared_ptr<IFullScreenAd> AppLovinAdsBridge::CreateAppOpenAd() {
    return CreateFullScreenAd<AppLovinAppOpenAdBridge>(AdFormat::AppOpen, _settings.appOpenAdId);
}

std::shared_ptr<IFullScreenAd> AppLovinAdsBridge::CreateInterstitialAd() {
    return CreateFullScreenAd<AppLovinInterstitialAdBridge>(AdFormat::Interstitial, _settings.interstitialAdId);
}

std::shared_ptr<IFullScreenAd> AppLovinAdsBridge::CreateRewardedInterstitialAd() {
    return CreateFullScreenAd<AppLovinRewardedInterstitialAdBridge>(AdFormat::RewardedInterstitial,
                                                                    _settings.rewardedInterstitialAdId);
}

std::shared_ptr<IFullScreenAd> AppLovinAdsBridge::CreateRewardedAd() {
    return CreateFullScreenAd<AppLovinRewardedAdBridge>(AdFormat::Rewarded, _settings.rewardedAdId);
}

}  // namespace Zorvane::Internal
