#pragma once

#include <string>

#include "Runtime/Manager/Ads/Common/AdEnums.h"

namespace Zorvane {

/// The answer to the show of a full-screen ad.
struct AdShowResult {
    static AdShowResult Completed() { return {AdResult::Completed, ""}; }
    static AdShowResult Canceled() { return {AdResult::Canceled, "Canceled"}; }
    static AdShowResult Locked() { return {AdResult::Failed, "Locked"}; }
    static AdShowResult NoAds(AdResult reason) { return {reason, "No ads"}; }

    /// Whether the reward, if there is one, has been earned.
    bool IsCompleted() const { return result == AdResult::Completed; }

    bool operator==(const AdShowResult&) const = default;

    AdResult result = AdResult::NotConfigured;
    std::string message;  ///< Empty on completion.
};

}  // namespace Zorvane
