#pragma once

#include <optional>
#include <string>

#include "Runtime/Manager/Ads/Common/AdEnums.h"

namespace Zorvane {

/// One paid ad impression.
struct AdRevenue {
    AdNetwork mediationNetwork = AdNetwork::AdMob;
    std::string monetizationNetwork;  ///< The network that filled the ad.
    double revenue = 0;               ///< In whole units of the currency.
    std::optional<AdRevenuePrecision> revenuePrecision;
    std::string currencyCode;
    AdFormat adFormat = AdFormat::Banner;
    std::string adFormatString;  ///< The network's own word for the format.
    std::string adUnit;
    std::string placement;

    bool operator==(const AdRevenue&) const = default;
};

}  // namespace Zorvane
