#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Engine/Scene/Component.h"
#include "Runtime/Manager/Analytics/IAnalyticsEvent.h"
#include "Runtime/Manager/Analytics/IAnalyticsManager.h"

namespace Zorvane {

template <class T>
class IDialog;

namespace AnalyticsManagerExtensions {

// The names that these calls write. Reports are built on them, so they do not change.
inline constexpr const char* PropertyDaysPlayed = "days_played";

inline constexpr const char* ConversionAppOpenLoaded = "conv_app_open_loaded";
inline constexpr const char* ConversionInterstitialLoaded = "conv_interstitial_loaded";
inline constexpr const char* ConversionRewardedIntersLoaded = "conv_rewarded_interstitial_loaded";
inline constexpr const char* ConversionRewardedLoaded = "conv_rewarded_loaded";
inline constexpr const char* ConversionAppOpenDisplay = "conv_app_open_display";
inline constexpr const char* ConversionInterstitialDisplay = "conv_interstitial_display";
inline constexpr const char* ConversionRewardedIntersDisplay = "conv_rewarded_interstitial_display";
inline constexpr const char* ConversionRewardedDisplay = "conv_rewarded_display";

inline constexpr const char* EventTrackClick = "track_click";
inline constexpr const char* EventTrackStore = "track_store";
inline constexpr const char* ParameterButton = "button";
inline constexpr const char* ParameterStoreResult = "store_result";
inline constexpr const char* ParameterStoreItemId = "store_item_id";
inline constexpr const char* ParameterStoreItemAmount = "store_item_amount";
inline constexpr const char* ParameterStoreItemBalance = "store_item_balance";

/// Ends a scene's screen when its object is destroyed.
class ScreenTracker : public Engine::Component {
public:
    void SetDestroyer(std::function<void()> destroyer) { _destroyer = std::move(destroyer); }

protected:
    void OnDestroyed() override;

private:
    std::function<void()> _destroyer;
};

void LogEvent(IAnalyticsManager& manager, const std::string& name);
void LogEvent(IAnalyticsManager& manager, const IAnalyticsEvent& analyticsEvent);

void SetUserDaysPlayed(IAnalyticsManager& manager, int days);
void SetUserMaxLevel(IAnalyticsManager& manager, const std::optional<std::string>& mode, int level);

/// The totals of an item ever gained and ever spent.
void SetUserStoreSource(IAnalyticsManager& manager, const std::string& id, int source);
void SetUserStoreSink(IAnalyticsManager& manager, const std::string& id, int sink);

/// Pushes the screen now, and pops it when the component's object is destroyed.
void TrackScene(IAnalyticsManager& manager, Engine::Component& scene, const std::string& screenName);

/// Pushes the screen for the dialog's next showing only.
void TrackDialog(IAnalyticsManager& manager, IDialog<void>& dialog, const std::string& screenName);

void TrackClick(IAnalyticsManager& manager, const std::string& buttonName);

/// `amount` is the change, and `balance` the balance before it.
void TrackStore(IAnalyticsManager& manager, const std::string& itemId, int amount, int balance);

/// For full-screen formats only.
void TrackAdLoaded(IAnalyticsManager& manager, AdFormat format);
void TrackAdDisplay(IAnalyticsManager& manager, AdFormat format);

}  // namespace AnalyticsManagerExtensions
}  // namespace Zorvane
