/*
 * Runs the ads of one network bridge behind calls that name an `AdFormat`. The constructor takes
 * an ad for each format from the bridge and subscribes to it, so ad events flow on to observers
 * and partly to analytics. Start-up asks for consent, then starts the bridge, and then initializes
 * the ads. A full-screen show passes the lock and disabled checks, then runs tracked, under the
 * background lock and with the sound muted.
 */
#include "Runtime/Manager/Ads/Common/Internal/BaseAdsManager.h"

#include "Engine/Core/ScopeExit.h"
#include "Runtime/Core/TaskUtils.h"
#include "Runtime/Manager/Ads/Common/Internal/OutOfRange.h"
#include "Runtime/Manager/Analytics/AnalyticsManagerExtensions.h"
#include "Runtime/Manager/Audio/IAudioManager.h"
#include "Runtime/Manager/Background/IBackgroundManager.h"
#include "Runtime/Manager/Consent/IConsentManager.h"

using namespace Engine;

namespace Zorvane::Internal {

void BaseAdsManager::Describe(TypeBuilder<BaseAdsManager>& type) {
    type.Base<ObserverManager, IAdListener>();
}

BaseAdsManager::BaseAdsManager(std::shared_ptr<IAdsBridge> bridge, AdsServices services)
    : _bridge(std::move(bridge)), _services(std::move(services)) {
    // Checked before the bridge creates anything, because the later code dereferences the services
    // without a test.
    _services.Require();
    Adopt(AdFormat::Banner, _bridge->CreateBannerAd());
    Adopt(AdFormat::Collapsible, _bridge->CreateCollapsibleAd());
    Adopt(AdFormat::Rect, _bridge->CreateRectAd());
    Adopt(AdFormat::AppOpen, _bridge->CreateAppOpenAd());
    Adopt(AdFormat::Interstitial, _bridge->CreateInterstitialAd());
    Adopt(AdFormat::RewardedInterstitial, _bridge->CreateRewardedInterstitialAd());
    Adopt(AdFormat::Rewarded, _bridge->CreateRewardedAd());
}

BaseAdsManager::~BaseAdsManager() {
    _handle.Dispose();  // An ad that is still loading outlives its manager.
}

// The callbacks capture a bare `this`. They are valid only while `_handle` holds the subscription,
// so both the destructor and `Dispose` drop it.
void BaseAdsManager::Adopt(AdFormat format, std::shared_ptr<IAd> ad) {
    AdObserver observer;
    observer.OnLoaded = [this, format] {
        // Loads of banners and rewarded interstitials still reach the observers below, but are not
        // tracked.
        if (IsFullScreenFormat(format) && format != AdFormat::RewardedInterstitial) {
            AnalyticsManagerExtensions::TrackAdLoaded(*_services.analyticsManager, format);
        }
        Notify(&AdsManagerObserver::OnLoaded, format);
    };
    observer.OnFailedToLoad = [this, format](const std::string& message) {
        Notify(&AdsManagerObserver::OnFailedToLoad, format, message);
    };
    observer.OnVisibilityChanged = [this, format](bool visible) {
        Notify(&AdsManagerObserver::OnVisibilityChanged, format, visible);
    };
    observer.OnDisplayed = [this, format] {
        AnalyticsManagerExtensions::TrackAdDisplay(*_services.analyticsManager, format);
        Notify(&AdsManagerObserver::OnDisplayed, format);
    };
    // Subscribes first, since the next line moves `ad` away.
    _handle.AddObserver(*ad, std::move(observer));
    _ads.emplace(format, std::move(ad));
}

// The first call decides: later ones get the same task, and their `timeOut` and `callback` go
// unused. An empty callback becomes one that does nothing, so `Start` can pass it on without a
// test.
Task<> BaseAdsManager::Initialize(float timeOut, std::function<void(bool)> callback) {
    if (!_initializer) {
        _initializer = Start(timeOut, callback ? std::move(callback) : [](bool) {});
    }
    return *_initializer;
}

Task<> BaseAdsManager::Start(float timeOut, std::function<void(bool)> callback) {
    // Must end first, as `StartBridge` hands the consent to the network. The time this takes does
    // not count towards `timeOut`, which is first used below.
    co_await _services.consentManager->Initialize();
    co_await WhenAll({TaskExtensions::AddTimeOut(StartBridge(), timeOut, std::bind_front(callback, false), callback),
                      _services.analyticsManager->Initialize(timeOut), _services.audioManager->Initialize()});
}

// An exception from the bridge is logged and answered as false. The ads are initialized even then,
// so a network that reports failure can still be asked to load.
Task<bool> BaseAdsManager::StartBridge() {
    bool isReady = false;
    try {
        // The weak pointer keeps the bridge from owning the manager. It is empty unless the
        // manager itself is held by a `shared_ptr`.
        isReady = co_await _bridge->Initialize(weak_from_this(), _services.consentManager->IsGdprConsent());
    } catch (...) {
        Log::Exception();
    }
    // `Dispose` may have run during the wait above. Initializing now would bring disposed ads back
    // to life, because their `Initialize` sets the flag that their `Dispose` cleared.
    if (!_isDisposed) {
        for (const auto& [format, ad] : _ads) {
            ad->Initialize();
        }
    }
    co_return isReady;
}

Task<> BaseAdsManager::OpenInspector() {
    return _bridge->OpenInspector();
}

// Cannot be undone. The flag is set before the banners are hidden, so an observer that reacts by
// calling `SetAdVisible` is already refused. That is also why the ads are hidden directly here and
// not through `SetAdVisible`.
void BaseAdsManager::DisableAds() {
    if (std::exchange(_isDisabled, true)) {
        return;
    }
    for (const AdFormat format : {AdFormat::Banner, AdFormat::Collapsible, AdFormat::Rect}) {
        if (IBannerAd& ad = GetBannerAd(format); ad.IsVisible()) {
            ad.SetVisible(false);
        }
    }
}

bool BaseAdsManager::IsAdLoaded(AdFormat format) const {
    // `at` throws for an unknown key, but the constructor has filled in all seven formats and
    // nothing removes them.
    return _ads.at(format)->IsLoaded();
}

bool BaseAdsManager::IsAdVisible(AdFormat format) const {
    return GetBannerAd(format).IsVisible();
}

Vector2 BaseAdsManager::GetAdSize(AdFormat format) const {
    return GetBannerAd(format).Size();
}

Vector2 BaseAdsManager::GetAdPosition(AdFormat format) const {
    return GetBannerAd(format).Position();
}

AdPosition BaseAdsManager::GetAdRelativePosition(AdFormat format) const {
    return GetBannerAd(format).RelativePosition();
}

Vector2 BaseAdsManager::GetAdAnchor(AdFormat format) const {
    return GetBannerAd(format).Anchor();
}

std::optional<std::string> BaseAdsManager::GetAdPlacement(AdFormat format) const {
    return GetBannerAd(format).Placement();
}

// Once ads are disabled this ignores hiding as well as showing, and a format that is no banner no
// longer throws. Positions, anchors and placements can still be set.
void BaseAdsManager::SetAdVisible(AdFormat format, bool visible) {
    if (!_isDisabled) {
        GetBannerAd(format).SetVisible(visible);
    }
}

void BaseAdsManager::SetAdPosition(AdFormat format, AdPosition position) {
    GetBannerAd(format).SetRelativePosition(position);
}

void BaseAdsManager::SetAdPosition(AdFormat format, Vector2 position) {
    GetBannerAd(format).SetPosition(position);
}

void BaseAdsManager::SetAdAnchor(AdFormat format, Vector2 anchor) {
    GetBannerAd(format).SetAnchor(anchor);
}

void BaseAdsManager::SetAdPlacement(AdFormat format, std::optional<std::string> placement) {
    GetBannerAd(format).SetPlacement(std::move(placement));
}

// The check is what makes the unchecked cast valid: the constructor stores an `IBannerAd` under
// Banner, Collapsible and Rect. Every banner method goes through here and so throws alike for
// other formats.
IBannerAd& BaseAdsManager::GetBannerAd(AdFormat format) const {
    if (!IsBannerFormat(format)) {
        throw OutOfRange("format", format);
    }
    return static_cast<IBannerAd&>(*_ads.at(format));
}

Task<AdShowResult> BaseAdsManager::ShowFullScreenAd(AdFormat format, std::string placement) {
    if (!IsFullScreenFormat(format)) {
        throw std::invalid_argument("Invalid ad format");
    }
    // A show that is refused here or below returns before a tracker exists, so analytics hears
    // nothing of it.
    if (_services.backgroundManager->IsLocked()) {
        co_return AdShowResult::Locked();
    }
    if (_isDisabled && IsUnrewardedFormat(format)) {
        co_return AdShowResult::NoAds(AdResult::Failed);
    }
    const auto tracker = _services.analyticsManager->CreateFullScreenAdTracker(format, placement);
    // Also covers a show that throws, where `End` is not reached.
    const ScopeExit disposeTracker([&] { tracker->Dispose(); });
    tracker->Begin();
    // The lambda may capture by reference, since `format` and `placement` live in this coroutine
    // until the awaited lock has ended.
    const AdShowResult answer =
        co_await _services.backgroundManager->Lock([&] { return ShowMuted(format, placement); });
    tracker->End(answer.result, answer.message);
    co_return answer;
}

// Puts back the sound state it found, also when the show throws. If the sound was already muted,
// `wasMuted` is true and it stays muted afterwards. The state has to be read before the line that
// mutes.
Task<AdShowResult> BaseAdsManager::ShowMuted(AdFormat format, std::string placement) {
    IAudioManager& audio = *_services.audioManager;
    const ScopeExit restoreSound([&audio, wasMuted = audio.IsMuted()] { audio.SetMuted(wasMuted); });
    audio.SetMuted(true);
    co_return co_await static_cast<IFullScreenAd&>(*_ads.at(format)).Show(std::move(placement));
}

// Unsubscribes before disposing the ads, so whatever they report while closing no longer reaches
// observers. The ads stay in the map, which keeps the getters usable. Further calls do nothing.
void BaseAdsManager::Dispose() {
    if (std::exchange(_isDisposed, true)) {
        return;
    }
    _handle.Dispose();
    for (const auto& [format, ad] : _ads) {
        ad->Dispose();
    }
}

void BaseAdsManager::OnAdPaid(const AdRevenue& revenue, const std::string& country,
                              const AnalyticsParameters& parameters) {
    _services.analyticsManager->LogAdRevenue(revenue, country, parameters);
}

}  // namespace Zorvane::Internal
