#pragma once

#include <optional>
#include <string>

namespace Zorvane {

/// The settings that every outside network has. A format without a unit id is not served.
struct AdUnits {
    using Id = std::optional<std::string>;

    Id bannerAdId;
    Id rectAdId;
    Id appOpenAdId;
    Id interstitialAdId;
    Id rewardedInterstitialAdId;
    Id rewardedAdId;
    bool useAdaptiveBannerAd = false;
    std::optional<int> adaptiveBannerAdWidth;  ///< In points; the screen's width when unset.
};

}  // namespace Zorvane
