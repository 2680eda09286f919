/*
 * Maps ad formats and ad results to the text used in analytics. ByFormat holds one name for each
 * full-screen format and picks among them, both for the plain format names here and for callers
 * with their own sets of names.
 */
#include "Runtime/Manager/Analytics/AnalyticsNames.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Zorvane::Internal::AnalyticsNames {

const char* ByFormat::For(AdFormat format) const {
    switch (format) {
        case AdFormat::AppOpen:
            return appOpen;
        case AdFormat::Interstitial:
            return interstitial;
        case AdFormat::RewardedInterstitial:
            return rewardedInterstitial;
        case AdFormat::Rewarded:
            return rewarded;
        // Takes in the banner formats as well as values outside the enumeration, since neither has
        // a name here. The message gives the format's number.
        default:
            throw std::out_of_range(fmt::format("format: {} is not a full-screen one", fmt::underlying(format)));
    }
}

std::string Of(AdFormat format) {
    return ByFormat{"app_open", "interstitial", "rewarded_interstitial", "rewarded"}.For(format);
}

std::string Of(AdResult result) {
    switch (result) {
        case AdResult::NotConfigured:
            return "not_configured";
        case AdResult::NotInitialized:
            return "not_initialized";
        case AdResult::NotLoaded:
            return "not_loaded";
        case AdResult::Canceled:
            return "canceled";
        case AdResult::Completed:
            return "completed";
        case AdResult::Capped:
            return "capped";
        case AdResult::Failed:
            return "failed";
    }
    // All the listed results return above, so only a value outside them, such as one cast from a
    // bad number, gets here.
    throw std::out_of_range(fmt::format("result: {} is not an ad result", fmt::underlying(result)));
}

}  // namespace Zorvane::Internal::AnalyticsNames
