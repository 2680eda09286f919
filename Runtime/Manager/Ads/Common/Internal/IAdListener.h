#pragma once

#include <string>

#include "Runtime/Manager/Analytics/AdRevenue.h"
#include "Runtime/Manager/Analytics/AnalyticsParameters.h"

namespace Zorvane::Internal {

/// Hears of every paid impression.
class IAdListener {
public:
    virtual ~IAdListener() = default;

    virtual void OnAdPaid(const AdRevenue& revenue, const std::string& country,
                          const AnalyticsParameters& parameters) = 0;
};

namespace AdListenerExtensions {

/// For a network that has no words of its own for the formats: fills in `adFormatString`.
void OnAdPaid(IAdListener& listener, AdRevenue revenue, const std::string& country = {},
              const AnalyticsParameters& parameters = {});

}  // namespace AdListenerExtensions
}  // namespace Zorvane::Internal
