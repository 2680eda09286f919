/*
 * Turns common tracking calls into the events, user properties and screen pushes of an analytics
 * manager. Event and property calls only build a name and values and pass them on at once. Screen
 * tracking has two halves: it pushes a screen and leaves behind a callback that pops it, on a
 * scene object's destruction or a dialog's hiding. These callbacks share ownership of the manager,
 * which must therefore be held by a shared pointer.
 */
#include "Runtime/Manager/Analytics/AnalyticsManagerExtensions.h"

#include "Runtime/Core/ObserverHandle.h"
#include "Runtime/Manager/Analytics/AnalyticsNames.h"
#include "Runtime/Manager/Dialog/IDialog.h"

using namespace Engine;

namespace Zorvane::AnalyticsManagerExtensions {

void ScreenTracker::OnDestroyed() {
    if (_destroyer) {
        _destroyer();
    }
}

void LogEvent(IAnalyticsManager& manager, const std::string& name) {
    manager.LogEvent(name, {});
}

void LogEvent(IAnalyticsManager& manager, const IAnalyticsEvent& analyticsEvent) {
    AnalyticsParameters parameters;
    for (const AnalyticsParameterAttribute& marked : analyticsEvent.MarkedMembers()) {
        // A marked member is sent under its explicit name if it has one, and otherwise under the
        // member's own name.
        parameters.Set(marked.name.value_or(marked.member), marked.value);
    }
    manager.LogEvent(analyticsEvent.Name(), parameters);
}

void SetUserDaysPlayed(IAnalyticsManager& manager, int days) {
    manager.SetUserProperty(PropertyDaysPlayed, std::to_string(days));
}

void SetUserMaxLevel(IAnalyticsManager& manager, const std::optional<std::string>& mode, int level) {
    // Mode "hard" at level 12 sets "max_level_hard" to "12", and no mode sets "max_level". An
    // empty string still counts as a mode and gives "max_level_".
    manager.SetUserProperty(mode ? "max_level_" + *mode : "max_level", std::to_string(level));
}

void SetUserStoreSource(IAnalyticsManager& manager, const std::string& id, int source) {
    manager.SetUserProperty("source_" + id, std::to_string(source));
}

void SetUserStoreSink(IAnalyticsManager& manager, const std::string& id, int sink) {
    manager.SetUserProperty("sink_" + id, std::to_string(sink));
}

void TrackScene(IAnalyticsManager& manager, Component& scene, const std::string& screenName) {
    manager.PushScreen(screenName);
    // The tracker sits on the scene's own object, so the pop comes with that object's destruction
    // and needs no call from the scene.
    scene.Owner().AddComponent<ScreenTracker>().SetDestroyer(
        [kept = manager.shared_from_this()] { kept->PopScreen(); });
}

void TrackDialog(IAnalyticsManager& manager, IDialog<>& dialog, const std::string& screenName) {
    const auto kept = manager.shared_from_this();
    // Shared, because the hide callback has to reach the very handle that its observer is
    // registered with, after this function has returned.
    const auto handle = std::make_shared<ObserverHandle>();
    DialogObserver observer;
    observer.OnWillShow = [kept, screenName] { kept->PushScreen(screenName); };
    observer.OnDidHide = [kept, handle] {
        kept->PopScreen();
        // Ends the observation after the first hide, so a later showing of the same dialog neither
        // pushes nor pops.
        handle->Dispose();
    };
    handle->AddObserver(dialog, std::move(observer));
}

void TrackClick(IAnalyticsManager& manager, const std::string& buttonName) {
    manager.LogEvent(EventTrackClick, {{ParameterButton, buttonName}});
}

void TrackStore(IAnalyticsManager& manager, const std::string& itemId, int amount, int balance) {
    manager.LogEvent(EventTrackStore, {{ParameterStoreResult, "add_balance"},
                                       {ParameterStoreItemId, itemId},
                                       {ParameterStoreItemAmount, amount},
                                       {ParameterStoreItemBalance, balance}});
}

void TrackAdLoaded(IAnalyticsManager& manager, AdFormat format) {
    // The names go by position: app open, interstitial, rewarded interstitial, rewarded. Swapping
    // two would log one format under another's name, with no error. For throws on a banner format,
    // so nothing is logged then.
    constexpr Internal::AnalyticsNames::ByFormat Names{ConversionAppOpenLoaded, ConversionInterstitialLoaded,
                                                       ConversionRewardedIntersLoaded, ConversionRewardedLoaded};
    LogEvent(manager, Names.For(format));
}

void TrackAdDisplay(IAnalyticsManager& manager, AdFormat format) {
    constexpr Internal::AnalyticsNames::ByFormat Names{ConversionAppOpenDisplay, ConversionInterstitialDisplay,
                                                       ConversionRewardedIntersDisplay, ConversionRewardedDisplay};
    LogEvent(manager, Names.For(format));
}

}  // namespace Zorvane::AnalyticsManagerExtensions
