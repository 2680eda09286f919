/*
 * Answers the MAX calls inside the process. The free functions at the end pass each unit's id to
 * its format's object in one shared `Sdk`, which journals requests, asks `Simulation` for an
 * outcome and raises the format's events when that comes. Banners and MRecs are `ViewFormat`s,
 * with a `SimulatedBanner` per view; the other formats are `FullScreenFormat`s, which track the
 * ids that are ready to show. No call checks that `InitializeSdk` came first.
 */
#include "Platform/Ads/MaxSdk.h"

#include <algorithm>
#include <map>
#include <set>
#include <variant>

#include "Engine/Core/Enum.h"
#include "Engine/Core/Screen.h"

using namespace Engine;

namespace Platform::AppLovin {
namespace {

/// The units of one format.
class Format {
public:
    explicit Format(std::string name) : _name(std::move(name)) {}

    // Writes a line such as "Banner.SetPlacement unit7 home", with the details in the order given.
    template <class... Details>
    void Record(std::string_view call, const std::string& id, const Details&... details) const {
        std::string line = fmt::format("{}.{} {}", _name, call, id);
        ((line += fmt::format(" {}", details)), ...);
        // Passed as an argument rather than as the format, so braces in an id or a value are
        // written as they are.
        Simulation::Current().Record("{}", line);
    }

    AdEvents events;

protected:
    void ReportLoad(const std::string& id, const std::optional<std::string>& error) const {
        if (error) {
            events.OnAdLoadFailedEvent.Raise(id, {*error});
        } else {
            events.OnAdLoadedEvent.Raise(id);
        }
    }

    // Reads the payment when the impression happens, so a test can change it between impressions.
    void ReportImpression(const std::string& id, const std::string& placement) const {
        if (const auto payment = Simulation::Current().payment) {
            // Filled by position: the order must follow the fields of `AdInfo`, where several
            // neighbours are strings and a swap would still compile.
            events.OnAdRevenuePaidEvent.Raise(
                id, {payment->revenue, payment->precision, payment->networkName, id, _name, placement});
        }
    }

private:
    std::string _name;
};

// Keeps one view per unit id. The map's `shared_ptr` is what keeps a banner going: its queued
// actions hold only weak pointers, so removing the view also ends its refreshes.
class ViewFormat : public Format {
public:
    ViewFormat(std::string name, Vector2 size) : Format(std::move(name)), _defaultSize(size) {}

    void Create(const std::string& id, AdViewPosition position) {
        Record("Create", id, EnumName(position));
        // Starts hidden, so no impression counts before `SetVisible`. It must be a `shared_ptr`
        // for the banner's delayed actions to run.
        const auto banner = std::make_shared<SimulatedBanner>(
            Simulation::Current(), false,
            SimulatedBanner::Callbacks{
                .onLoad = [this, id](const std::optional<std::string>& error) { ReportLoad(id, error); },
                .onImpression = [this, id] { ReportImpression(id, _placements[id]); }});
        // Creating a unit again replaces its view, back at the default size and hidden, and drops
        // the old banner.
        _views.insert_or_assign(id, View{banner, _defaultSize, position});
        // Called once the `shared_ptr` exists, as the banner takes a weak pointer to itself here.
        banner->Load();
    }

    void SetWidth(const std::string& id, float width) {
        Record("SetWidth", id, width);
        if (View* view = Find(id)) {
            // The height stays as it was; `GetLayout` uses the new width from its next call.
            view->size.x = width;
        }
    }

    /// Kept even when it comes before the view.
    void SetPlacement(const std::string& id, const std::string& placement) {
        Record("SetPlacement", id, placement);
        _placements[id] = placement;
    }

    void SetVisible(const std::string& id, bool visible) {
        Record(visible ? "Show" : "Hide", id);
        if (View* view = Find(id)) {
            // A hidden banner goes on loading and refreshing; only its impression waits.
            view->banner->SetVisible(visible);
        }
    }

    void Move(const std::string& id, AdViewPosition position) {
        Record("UpdatePosition", id, EnumName(position));
        if (View* view = Find(id)) {
            view->position = position;
        }
    }

    void Move(const std::string& id, Vector2 corner) {
        Record("UpdatePosition", id, corner.x, corner.y);
        if (View* view = Find(id)) {
            // Replaces a grid cell, just as a cell replaces a corner: the last `Move` wins.
            view->position = corner;
        }
    }

    // Worked out afresh on each call, so it follows changes in the screen, its insets and the
    // density. An unknown id gives a layout of zeros.
    Layout GetLayout(const std::string& id) {
        const View* view = Find(id);
        if (!view) {
            return {};
        }
        const Screen& screen = Screen::Current();
        const float density = MaxSdkUtils::GetScreenDensity();
        // The safe area's top left corner: the left inset across and the top inset down, from
        // pixels to points.
        Vector2 corner = Vector2(screen.insetsBottomLeft.x, screen.insetsTopRight.y) / density;
        if (const auto* position = std::get_if<AdViewPosition>(&view->position)) {
            const int cell = static_cast<int>(*position);
            // The cell's column and row, each 0 to 2 and then halved, share out the space the view
            // leaves free. BottomCenter is 7, so column 1 and row 2 give 0.5 and 1. With a safe
            // area of 800x1600 pixels, no insets and density 2, a 320x50 banner leaves 80x750
            // points and sits at (40, 750). The enum's order must therefore stay row by row.
            corner += (screen.SafeArea().Size() / density - view->size) * Vector2(cell % 3, cell / 3) / 2.0f;
        } else {
            corner += std::get<Vector2>(view->position);
        }
        return {corner.x, corner.y, view->size.x, view->size.y};
    }

    // May be called from one of the banner's own handlers, as the running action holds the banner
    // until it returns. The placement is kept for a unit created again.
    void Destroy(const std::string& id) {
        Record("Destroy", id);
        _views.erase(id);
    }

private:
    struct View {
        std::shared_ptr<SimulatedBanner> banner;
        Vector2 size;
        std::variant<AdViewPosition, Vector2> position;
    };

    // The pointer stays valid until the view is erased, since adding to a map does not move its
    // entries.
    View* Find(const std::string& id) {
        const auto found = _views.find(id);
        return found == _views.end() ? nullptr : &found->second;
    }

    Vector2 _defaultSize;
    std::map<std::string, View> _views;
    // Apart from the views, so that a placement can be set before the view exists.
    std::map<std::string, std::string> _placements;
};

// A unit is ready from a successful load until the next `Show`. Readiness is a set, so loading
// twice still gives one show.
class FullScreenFormat : public Format {
public:
    enum class Reward { None, Offered };

    FullScreenFormat(std::string name, Reward reward) : Format(std::move(name)), _reward(reward) {}

    bool IsReady(const std::string& id) const { return _ready.contains(id); }

    void Load(const std::string& id) {
        Record("Load", id);
        Simulation::Current().Load([this, id](const std::optional<std::string>& error) {
            if (!error) {
                // Marked before the event is raised, so a handler for the loaded event can show
                // the ad at once. A failed load leaves an ad that was already loaded ready.
                _ready.insert(id);
            }
            ReportLoad(id, error);
        });
    }

    void Show(const std::string& id, const MaxSdk::Placement& placement) {
        Record("Show", id, placement.value_or("(no placement)"));
        AdSimulation::Show show;
        show.onFailed = [this, id](const std::string& error) { events.OnAdDisplayFailedEvent.Raise(id, {error}); };
        show.onOpened = [this, id, placement] {
            events.OnAdDisplayedEvent.Raise(id);
            // The impression follows the displayed event. A missing placement is reported as empty
            // here, though the journal spells it out.
            ReportImpression(id, placement.value_or(""));
        };
        // Left unset otherwise, which makes `Play` skip the reward whatever the script says.
        if (_reward == Reward::Offered) {
            show.onRewarded = [this, id] { events.OnAdReceivedRewardEvent.Raise(id); };
        }
        show.onClosed = [this, id] { events.OnAdHiddenEvent.Raise(id); };
        // `erase` returns 1 for a ready ad and 0 otherwise, and uses the ad up at once. A second
        // `Show` without a new load fails, and a show that the script makes fail still costs the
        // ad.
        Simulation::Current().Play(_ready.erase(id) > 0, std::move(show));
    }

private:
    Reward _reward;
    std::set<std::string> _ready;
};

// The state behind all the calls. Each name appears both in the journal and as the ad format in
// paid events; the sizes are in points.
struct Sdk {
    Event<SdkConfiguration> initialized;
    ViewFormat banner{"Banner", {320, 50}};
    ViewFormat mRec{"MRec", {300, 250}};
    FullScreenFormat appOpen{"AppOpen", FullScreenFormat::Reward::None};
    FullScreenFormat interstitial{"Interstitial", FullScreenFormat::Reward::None};
    FullScreenFormat rewardedInterstitial{"RewardedInterstitial", FullScreenFormat::Reward::Offered};
    FullScreenFormat rewarded{"Rewarded", FullScreenFormat::Reward::Offered};
};

Sdk& TheSdk() {
    return Shared<Sdk>();
}

}  // namespace

namespace MaxSdkCallbacks {

// Subscribe through the reference: a copy of the event would have its own list, which is not
// raised here.
Event<SdkConfiguration>& OnSdkInitializedEvent() {
    return TheSdk().initialized;
}

AdEvents& Banner() {
    return TheSdk().banner.events;
}

AdEvents& MRec() {
    return TheSdk().mRec.events;
}

AdEvents& AppOpen() {
    return TheSdk().appOpen.events;
}

AdEvents& Interstitial() {
    return TheSdk().interstitial.events;
}

AdEvents& RewardedInterstitial() {
    return TheSdk().rewardedInterstitial.events;
}

AdEvents& Rewarded() {
    return TheSdk().rewarded.events;
}

}  // namespace MaxSdkCallbacks

namespace MaxSdk {

void InitializeSdk() {
    Simulation::Current().Record("InitializeSdk");
    // Raised after the script's start delay, with false when the script says that starting fails.
    Simulation::Current().Start([](bool success) { TheSdk().initialized.Raise({success}); });
}

bool HasUserConsent() {
    return Simulation::Current().hasUserConsent;
}

void ShowMediationDebugger() {
    Simulation::Current().Record("ShowMediationDebugger");
}

void CreateBanner(const std::string& id, AdViewPosition position) {
    TheSdk().banner.Create(id, position);
}

void SetBannerExtraParameter(const std::string& id, const std::string& name, const std::string& value) {
    // Only journaled: the parameter does not change the simulated banner.
    TheSdk().banner.Record("SetExtraParameter", id, name, value);
}

void SetBannerWidth(const std::string& id, float width) {
    TheSdk().banner.SetWidth(id, width);
}

void SetBannerPlacement(const std::string& id, const std::string& placement) {
    TheSdk().banner.SetPlacement(id, placement);
}

void ShowBanner(const std::string& id) {
    TheSdk().banner.SetVisible(id, true);
}

void HideBanner(const std::string& id) {
    TheSdk().banner.SetVisible(id, false);
}

void UpdateBannerPosition(const std::string& id, AdViewPosition position) {
    TheSdk().banner.Move(id, position);
}

void UpdateBannerPosition(const std::string& id, float x, float y) {
    TheSdk().banner.Move(id, Vector2(x, y));
}

Layout GetBannerLayout(const std::string& id) {
    return TheSdk().banner.GetLayout(id);
}

void DestroyBanner(const std::string& id) {
    TheSdk().banner.Destroy(id);
}

void CreateMRec(const std::string& id, AdViewPosition position) {
    // No call changes an MRec's width, so it stays at 300x250.
    TheSdk().mRec.Create(id, position);
}

void SetMRecPlacement(const std::string& id, const std::string& placement) {
    TheSdk().mRec.SetPlacement(id, placement);
}

void ShowMRec(const std::string& id) {
    TheSdk().mRec.SetVisible(id, true);
}

void HideMRec(const std::string& id) {
    TheSdk().mRec.SetVisible(id, false);
}

void UpdateMRecPosition(const std::string& id, AdViewPosition position) {
    TheSdk().mRec.Move(id, position);
}

void UpdateMRecPosition(const std::string& id, float x, float y) {
    TheSdk().mRec.Move(id, Vector2(x, y));
}

Layout GetMRecLayout(const std::string& id) {
    return TheSdk().mRec.GetLayout(id);
}

void DestroyMRec(const std::string& id) {
    TheSdk().mRec.Destroy(id);
}

void LoadAppOpenAd(const std::string& id) {
    TheSdk().appOpen.Load(id);
}

bool IsAppOpenAdReady(const std::string& id) {
    return TheSdk().appOpen.IsReady(id);
}

void ShowAppOpenAd(const std::string& id, const Placement& placement) {
    TheSdk().appOpen.Show(id, placement);
}

void LoadInterstitial(const std::string& id) {
    TheSdk().interstitial.Load(id);
}

bool IsInterstitialReady(const std::string& id) {
    return TheSdk().interstitial.IsReady(id);
}

void ShowInterstitial(const std::string& id, const Placement& placement) {
    TheSdk().interstitial.Show(id, placement);
}

// A `std::any` has no general text form, so only the parameter's name reaches the journal.
void SetInterstitialLocalExtraParameter(const std::string& id, const std::string& name, const std::any&) {
    TheSdk().interstitial.Record("SetLocalExtraParameter", id, name);
}

void LoadRewardedInterstitialAd(const std::string& id) {
    TheSdk().rewardedInterstitial.Load(id);
}

bool IsRewardedInterstitialAdReady(const std::string& id) {
    return TheSdk().rewardedInterstitial.IsReady(id);
}

void ShowRewardedInterstitialAd(const std::string& id, const Placement& placement) {
    TheSdk().rewardedInterstitial.Show(id, placement);
}

void LoadRewardedAd(const std::string& id) {
    TheSdk().rewarded.Load(id);
}

bool IsRewardedAdReady(const std::string& id) {
    return TheSdk().rewarded.IsReady(id);
}

void ShowRewardedAd(const std::string& id, const Placement& placement) {
    TheSdk().rewarded.Show(id, placement);
}

void SetRewardedAdLocalExtraParameter(const std::string& id, const std::string& name, const std::any&) {
    // As for interstitials, the value is left out of the journal.
    TheSdk().rewarded.Record("SetLocalExtraParameter", id, name);
}

}  // namespace MaxSdk

namespace MaxSdkUtils {

float GetScreenDensity() {
    // Read from the script each time, so a change there shows in the next layout or banner height.
    return Simulation::Current().script.density;
}

bool IsTablet() {
    return Simulation::Current().isTablet;
}

// A sixth of the width, kept from 50 to 90 points: 240 gives 50, 360 gives 60 and 728 gives 90.
// Any negative width means the whole screen, so 840 pixels at density 2 are 420 points and give
// 70.
float GetAdaptiveBannerHeight(float width) {
    const float points = width < 0 ? Screen::Current().size.x / GetScreenDensity() : width;
    return std::clamp(points / 6, 50.0f, 90.0f);
}

}  // namespace MaxSdkUtils
}  // namespace Platform::AppLovin
