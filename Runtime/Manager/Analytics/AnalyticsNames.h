#pragma once

#include <string>
#include <string_view>

#include "Runtime/Manager/Ads/Common/AdEnums.h"

/// The words by which events name ads. A banner format or an unknown value throws.
namespace Zorvane::Internal::AnalyticsNames {

std::string Of(AdFormat format);
std::string Of(AdResult result);

/// The event for one stage of an ad's life, such as "conv_rewarded_loaded".
std::string AdConversion(AdFormat format, std::string_view stage);

}  // namespace Zorvane::Internal::AnalyticsNames
