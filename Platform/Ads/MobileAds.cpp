/*
 * Ad requests and commands go into the journal of the shared `Simulation`, which then decides when
 * and how they are answered. A full-screen ad comes into being only when its load succeeds, and
 * its show runs through `Play`. A banner view exists before any load and turns the callbacks of
 * its `SimulatedBanner` into its own events. The simulation's settings are read at the moment they
 * matter, so a change affects ads that are already loaded.
 */
#include "Platform/Ads/MobileAds.h"

#include <fmt/ranges.h>

#include <stdexcept>

#include "Engine/Core/Enum.h"
#include "Engine/Core/Screen.h"

using namespace Engine;

namespace Platform::AdMob {
namespace {

constexpr int AdaptiveHeight = 60;

// The four full-screen kinds differ only in the `kind` written to the journal. The callback gets
// either an ad or an error, never both. `id` is captured by value because the caller's string need
// not live until the answer.
void LoadFullScreenAd(std::string_view kind, const std::string& id, const AdRequest& request,
                      FullScreenAd::LoadCallback callback) {
    Simulation::Current().Record("{}.Load {} {}", kind, id, request.Extras);
    Simulation::Current().Load([id, callback = std::move(callback)](const std::optional<std::string>& error) {
        if (error) {
            callback(nullptr, AdError(*error));
        } else {
            // It has to be a `shared_ptr`, since `Show` calls `shared_from_this`, which throws for
            // an object that no `shared_ptr` owns.
            callback(std::make_shared<FullScreenAd>(id), std::nullopt);
        }
    });
}

}  // namespace

const AdSize AdSize::Banner{320, 50};
const AdSize AdSize::MediumRectangle{300, 250};

AdSize AdSize::GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(int width) {
    // Pixels divided by pixels per point, rounded down so that the banner is never wider than the
    // screen: 1080 pixels at a density of 2.625 are 411.4 points, which gives 411.
    const int screenWidth = Math::FloorToInt(Screen::Current().size.x / MobileAds::Utils::GetDeviceScale());
    return {width == FullWidth ? screenWidth : width, AdaptiveHeight};
}

void MobileAds::SetRaiseAdEventsOnMainThread(bool enabled) {
    Simulation::Current().Record("SetRaiseAdEventsOnMainThread {}", enabled);
}

void MobileAds::Initialize(std::function<void(bool)> callback) {
    Simulation::Current().Record("Initialize");
    Simulation::Current().Start(std::move(callback));
}

void MobileAds::SetRequestConfiguration(const RequestConfiguration& configuration) {
    Simulation::Current().Record("SetRequestConfiguration {}", configuration.TestDeviceIds);
}

void MobileAds::OpenAdInspector(std::function<void(const std::optional<AdError>&)> onClosed) {
    Simulation& simulation = Simulation::Current();
    simulation.Record("OpenAdInspector");
    // The bound `nullopt` means that the inspector always closes without an error.
    simulation.After(simulation.script.showDuration, std::bind_front(std::move(onClosed), std::nullopt));
}

float MobileAds::Utils::GetDeviceScale() {
    return Simulation::Current().script.density;
}

void Ad::NoteLoaded() {
    const auto& source = Simulation::Current().adSourceName;
    // The outer optional tells that something has loaded, the inner one whether its source is
    // known. Without an `adSourceName` the response info is therefore set but holds no adapter. A
    // banner's next load replaces it.
    _responseInfo.emplace(source ? std::optional(AdapterResponseInfo{*source}) : std::nullopt);
}

void Ad::NoteImpression() const {
    // Works on a copy, so a handler may change the simulation's payment while the event is being
    // raised.
    if (const auto payment = Simulation::Current().payment) {
        OnAdPaid.Raise(*payment);
    }
}

BannerView::BannerView(std::string id, AdSize size, AdPosition position) : Ad(std::move(id)), _size(size) {
    Simulation::Current().Record("BannerView {} {}x{} {}", Id(), size.width, size.height, EnumName(position));
    // The callbacks hold a plain `this`, which relies on the view staying at one address; the
    // deleted copy constructor of `Ad` rules out moves too.
    _banner = std::make_shared<SimulatedBanner>(
        Simulation::Current(), true,
        SimulatedBanner::Callbacks{.onLoad = std::bind_front(&BannerView::OnLoad, this),
                                   .onImpression = [this] { NoteImpression(); }});
}

void BannerView::LoadAd(const AdRequest& request) {
    Simulation::Current().Record("LoadAd {} {}", Id(), request.Extras);
    Banner().Load();
}

void BannerView::Show() {
    Simulation::Current().Record("Show {}", Id());
    Banner().SetVisible(true);
}

void BannerView::Hide() {
    Simulation::Current().Record("Hide {}", Id());
    Banner().SetVisible(false);
}

void BannerView::SetPosition(AdPosition position) {
    // A position is only journaled, so this also works after `Destroy`.
    Simulation::Current().Record("SetPosition {} {}", Id(), EnumName(position));
}

void BannerView::SetPosition(int x, int y) {
    Simulation::Current().Record("SetPosition {} {},{}", Id(), x, y);
}

float BannerView::GetWidthInPixels() const {
    return _size.width * MobileAds::Utils::GetDeviceScale();
}

float BannerView::GetHeightInPixels() const {
    return _size.height * MobileAds::Utils::GetDeviceScale();
}

void BannerView::Destroy() {
    Simulation::Current().Record("Destroy {}", Id());
    _banner = nullptr;
}

// `LoadAd`, `Show` and `Hide` reach the banner through here, so they throw after `Destroy`, though
// their journal line is already written by then.
SimulatedBanner& BannerView::Banner() const {
    if (!_banner) {
        throw std::logic_error("The banner view has been destroyed");
    }
    return *_banner;
}

void BannerView::OnLoad(const std::optional<std::string>& error) {
    if (error) {
        OnBannerAdLoadFailed.Raise(AdError(*error));
    } else {
        // Comes before the event, so that a handler can already read `GetResponseInfo`. A failed
        // load leaves the info of an earlier one in place.
        NoteLoaded();
        OnBannerAdLoaded.Raise();
    }
}

FullScreenAd::FullScreenAd(std::string id) : Ad(std::move(id)) {
    NoteLoaded();
}

bool FullScreenAd::CanShowAd() const {
    // `_spent` is final for this ad, whereas `adsExpired` is read anew each time and applies to
    // all loaded ads at once.
    return !_spent && !Simulation::Current().adsExpired;
}

void FullScreenAd::Show(std::function<void()> onRewarded) {
    Simulation::Current().Record("Show {}", Id());
    const auto self = shared_from_this();  // An ad on screen outlives its owner's interest in it.
    const auto onOpened = [self] {
        self->OnAdFullScreenContentOpened.Raise();
        self->NoteImpression();
    };
    // `CanShowAd` has to be evaluated before `_spent` is set below, or even the first show would
    // be refused. A show that fails uses the ad up as well.
    Simulation::Current().Play(
        CanShowAd(),
        {.onFailed = [self](const std::string& error) { self->OnAdFullScreenContentFailed.Raise(AdError(error)); },
         .onOpened = onOpened,
         .onRewarded = std::move(onRewarded),
         .onClosed = [self] { self->OnAdFullScreenContentClosed.Raise(); }});
    _spent = true;
}

void FullScreenAd::Destroy() {
    Simulation::Current().Record("Destroy {}", Id());
    _spent = true;
}

void AppOpenAd::Load(const std::string& id, const AdRequest& request, FullScreenAd::LoadCallback callback) {
    LoadFullScreenAd("AppOpenAd", id, request, std::move(callback));
}

void InterstitialAd::Load(const std::string& id, const AdRequest& request, FullScreenAd::LoadCallback callback) {
    LoadFullScreenAd("InterstitialAd", id, request, std::move(callback));
}

void RewardedInterstitialAd::Load(const std::string& id, const AdRequest& request,
                                  FullScreenAd::LoadCallback callback) {
    LoadFullScreenAd("RewardedInterstitialAd", id, request, std::move(callback));
}

void RewardedAd::Load(const std::string& id, const AdRequest& request, FullScreenAd::LoadCallback callback) {
    LoadFullScreenAd("RewardedAd", id, request, std::move(callback));
}

}  // namespace Platform::AdMob
