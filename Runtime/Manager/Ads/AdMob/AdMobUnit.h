#pragma once

#include "Platform/Ads/MobileAds.h"
#include "Runtime/Manager/Ads/Common/AdEnums.h"

namespace Zorvane::Internal {

/// Hears of the paid impressions of the network's ads.
class IAdMobAdsListener {
public:
    virtual ~IAdMobAdsListener() = default;

    virtual void OnAdPaid(const Platform::AdMob::AdValue& value, AdFormat adFormat, const std::string& adUnit,
                          const std::string& adSourceName) = 0;
};

/// What the network's side of an ad is made for.
struct AdMobUnit {
    /// Passes the paid events of one of the unit's ads on, for as long as the listener lives.
    void ReportPayments(Platform::AdMob::Ad& ad) const;

    std::string id;
    AdFormat format;
    std::weak_ptr<IAdMobAdsListener> listener;
};

}  // namespace Zorvane::Internal
