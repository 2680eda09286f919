#pragma once

#include <string_view>

namespace Settings {

/// The one pause flag. It is no time scale: components test it themselves, and tweens and timed calls run on.
inline bool isPaused = false;

inline constexpr std::string_view KnifeTag = "Knife";

// In seconds.
inline constexpr int TimeBonusAdsOutOfTimeDialog = 90;
inline constexpr int TimeAdd = 90;
inline constexpr float DurationHideProcessBar = 0.5f;

}  // namespace Settings
