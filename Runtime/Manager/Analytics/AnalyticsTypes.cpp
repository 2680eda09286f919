/*
 * Registers the analytics managers and their config assets with the engine's type system in a
 * single call.
 */
#include "Runtime/Manager/Analytics/AnalyticsTypes.h"

#include "Runtime/Manager/Analytics/BaseAnalyticsManager.h"
#include "Runtime/Manager/Analytics/Config/BackendConfigs.h"
#include "Runtime/Manager/Analytics/Config/VendorConfigs.h"
#include "Runtime/Manager/Analytics/Config/WrapperConfigs.h"
#include "Runtime/Manager/Analytics/MultiAnalyticsManager.h"

namespace Zorvane {

void RegisterAnalyticsTypes() {
    using namespace Internal;
    // ScriptableWrapperAnalyticsManagerConfig and VendorAnalyticsConfig are bases of listed types
    // and are not listed themselves. A new asset type has to be added here as well as getting its
    // own Describe.
    Engine::Type::Register<BaseAnalyticsManager, ExtendAnalyticsManager, MultiAnalyticsManager,
                           ScriptableExtendAnalyticsManager, ScriptableMultiAnalyticsManagerConfig,
                           ScriptableOnceAnalyticsManagerConfig, ScriptableEngineAnalyticsManagerConfig,
                           ScriptableFirebaseAnalyticsManagerConfig, ScriptableAdjustAnalyticsManagerConfig,
                           ScriptableAppsFlyerAnalyticsManagerConfig, ScriptableFalconAnalyticsManagerConfig,
                           ScriptableKochavaAnalyticsManagerConfig, ScriptableTenjinAnalyticsManagerConfig>();
}

}  // namespace Zorvane
