/*
 * Registers the stored fields of the vendor assets with the engine. Each Describe names the common
 * config base first and then the asset's own fields; the assets with rules finish by calling
 * DescribeRules.
 */
#include "Runtime/Manager/Analytics/Config/VendorConfigs.h"

#include "Engine/Content/Codec.h"
#include "Engine/Core/Parse.h"

using namespace Engine;

namespace Zorvane::Internal {

void ScriptableAdjustAnalyticsManagerConfig::Describe(TypeBuilder<ScriptableAdjustAnalyticsManagerConfig>& type) {
    using Self = ScriptableAdjustAnalyticsManagerConfig;
    // The quoted names are registered apart from the C++ members, so renaming a member does not
    // change the field's name.
    type.Base<ScriptableAnalyticsManagerConfig>()
        .Field("_appToken", &Self::_appToken)
        .Field("_isSandbox", &Self::_isSandbox)
        .Field("_isBackgroundTrackingEnabled", &Self::_isBackgroundTrackingEnabled)
        .Field("_logAdRevenue", &Self::_logAdRevenue);
    // Adds event and parameter rules; this asset derives from EventRuleLists, which has no
    // property rules.
    DescribeRules(type);
}

void ScriptableAppsFlyerAnalyticsManagerConfig::Describe(TypeBuilder<ScriptableAppsFlyerAnalyticsManagerConfig>& type) {
    using Self = ScriptableAppsFlyerAnalyticsManagerConfig;
    type.Base<ScriptableAnalyticsManagerConfig>()
        .Field("_devKey", &Self::_devKey)
        .Field("_appId", &Self::_appId)
        .Field("_isDebug", &Self::_isDebug)
        .Field("_logAdRevenue", &Self::_logAdRevenue);
    DescribeRules(type);
}

// Trimming serves the test for blankness alone: an id of three spaces gives nullopt, while any
// other id is returned exactly as entered.
std::optional<std::string> ScriptableAppsFlyerAnalyticsManagerConfig::AppId() const {
    return Parse::Trim(_appId).empty() ? std::nullopt : std::optional(_appId);
}

void ScriptableFalconAnalyticsManagerConfig::Describe(TypeBuilder<ScriptableFalconAnalyticsManagerConfig>& type) {
    using Self = ScriptableFalconAnalyticsManagerConfig;
    // There are no rules to describe, since this asset's settings interface has none.
    type.Base<ScriptableAnalyticsManagerConfig>().Field("_manualInitialization", &Self::_manualInitialization);
}

void ScriptableKochavaAnalyticsManagerConfig::Describe(TypeBuilder<ScriptableKochavaAnalyticsManagerConfig>& type) {
    using Self = ScriptableKochavaAnalyticsManagerConfig;
    // Both platforms' ids are registered in any build, so one asset can serve both.
    type.Base<ScriptableAnalyticsManagerConfig>()
        .Field("_androidGuid", &Self::_androidGuid)
        .Field("_iosGuid", &Self::_iosGuid);
}

void ScriptableTenjinAnalyticsManagerConfig::Describe(TypeBuilder<ScriptableTenjinAnalyticsManagerConfig>& type) {
    using Self = ScriptableTenjinAnalyticsManagerConfig;
    type.Base<ScriptableAnalyticsManagerConfig>()
        .Field("_androidSdkKey", &Self::_androidSdkKey)
        .Field("_iosSdkKey", &Self::_iosSdkKey);
}

}  // namespace Zorvane::Internal
