/*
 * Builds the managers of the engine and Firebase backends from their assets and wraps each in an
 * initializer with a time-out.
 */
#include "Runtime/Manager/Analytics/Config/BackendConfigs.h"

#include "Engine/Content/Codec.h"
#include "Runtime/Manager/Analytics/EngineAnalyticsManager.h"
#include "Runtime/Manager/Common/BackendService.h"

namespace Zorvane::Internal {

std::unique_ptr<IServiceInitializer> ScriptableEngineAnalyticsManagerConfig::CreateInitializer(const Services&) {
    return StartWithTimeOut(EngineAnalyticsManager::Builder().Build());
}

void ScriptableFirebaseAnalyticsManagerConfig::Describe(
    Engine::TypeBuilder<ScriptableFirebaseAnalyticsManagerConfig>& type) {
    using Self = ScriptableFirebaseAnalyticsManagerConfig;
    type.Base<ScriptableAnalyticsManagerConfig>()
        .Field("_logScreen", &Self::_logScreen)
        .Field("_logAdRevenue", &Self::_logAdRevenue)
        .Field("_logAdMobRevenue", &Self::_logAdMobRevenue)
        .Field("_useCustomAdRevenueEvent", &Self::_useCustomAdRevenueEvent)
        .Field("_customAdRevenueEvent", &Self::_customAdRevenueEvent);
    // Adds the fields for property, event and parameter rules, which are private to the rule base
    // classes.
    DescribeRules(type);
}

// The order is a contract with CreateInitializer, which takes consent from position 0 and Firebase
// from position 1. Change both together.
ServiceTypes ScriptableFirebaseAnalyticsManagerConfig::DependentServices() const {
    return TypesOf<IConsentManager, IFirebaseInitializer>();
}

std::unique_ptr<IServiceInitializer> ScriptableFirebaseAnalyticsManagerConfig::CreateInitializer(
    const Services& services) {
    FirebaseAnalyticsManager::Builder builder(this);
    builder.consentManager = services.at(0).As<IConsentManager>();
    builder.firebaseInitializer = services.at(1).As<IFirebaseInitializer>();
    return StartWithTimeOut(builder.Build());
}

// With the switch off, a name left in the asset is ignored. With it on, the name is returned as it
// stands, even when blank.
std::optional<std::string> ScriptableFirebaseAnalyticsManagerConfig::CustomAdRevenueEvent() const {
    return _useCustomAdRevenueEvent ? std::optional(_customAdRevenueEvent) : std::nullopt;
}

}  // namespace Zorvane::Internal
