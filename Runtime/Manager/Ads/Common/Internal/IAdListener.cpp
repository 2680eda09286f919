/*
 * Gives a paid impression the English name of its format before passing it to the listener.
 */
#include "Runtime/Manager/Ads/Common/Internal/IAdListener.h"

namespace Zorvane::Internal::AdListenerExtensions {
namespace {

const char* TextOf(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            return "Banner";
        case AdFormat::Collapsible:
            return "Collapsible";
        case AdFormat::Rect:
            return "Rect";
        case AdFormat::AppOpen:
            return "App Open";
        case AdFormat::Interstitial:
            return "Interstitial";
        case AdFormat::RewardedInterstitial:
            return "Rewarded Interstitial";
        case AdFormat::Rewarded:
            return "Rewarded";
    }
    // Reached by a value outside the enumerators. Without a `default`, compilers can warn when a
    // new format lacks its case.
    return "Others";
}

}  // namespace

// Takes `revenue` by value, so the caller's object keeps its own text.
void OnAdPaid(IAdListener& listener, AdRevenue revenue, const std::string& country,
              const AnalyticsParameters& parameters) {
    revenue.adFormatString = TextOf(revenue.adFormat);
    listener.OnAdPaid(revenue, country, parameters);
}

}  // namespace Zorvane::Internal::AdListenerExtensions
