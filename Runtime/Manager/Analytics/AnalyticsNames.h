#pragma once

#include <string>

#include "Runtime/Manager/Ads/Common/AdEnums.h"

/// The words by which events name ads. A banner format or an unknown value throws.
namespace Zorvane::Internal::AnalyticsNames {

/// One word or event name for each full-screen format.
struct ByFormat {
    const char* For(AdFormat format) const;

    const char* appOpen;
    const char* interstitial;
    const char* rewardedInterstitial;
    const char* rewarded;
};

std::string Of(AdFormat format);
std::string Of(AdResult result);

}  // namespace Zorvane::Internal::AnalyticsNames
