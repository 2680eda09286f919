/*
 * Declares the config assets for the engine and Firebase backends. The Firebase asset is also the
 * settings object handed to its manager's builder: RuleLists supplies the transformers, and the
 * class itself answers the questions about screens and revenue.
 */
#pragma once

#include "Runtime/Manager/Analytics/AnalyticsManagerConfig.h"
#include "Runtime/Manager/Analytics/Config/RuleLists.h"
#include "Runtime/Manager/Analytics/FirebaseAnalyticsManager.h"

// The assets of the backends that this build has.
namespace Zorvane::Internal {

class ScriptableEngineAnalyticsManagerConfig final : public ScriptableAnalyticsManagerConfig {
public:
    std::unique_ptr<IServiceInitializer> CreateInitializer(const Services& services) override;
};

// Inherits the asset side from the first base and, through RuleLists, the settings interface from
// the second.
class ScriptableFirebaseAnalyticsManagerConfig final : public ScriptableAnalyticsManagerConfig,
                                                       public RuleLists<IFirebaseAnalyticsManagerConfig> {
public:
    static void Describe(Engine::TypeBuilder<ScriptableFirebaseAnalyticsManagerConfig>& type);

    ServiceTypes DependentServices() const override;
    std::unique_ptr<IServiceInitializer> CreateInitializer(const Services& services) override;

    bool IsLogScreenEnabled() const override { return _logScreen; }
    bool IsLogAdRevenueEnabled() const override { return _logAdRevenue; }
    bool IsLogAdMobRevenueEnabled() const override { return _logAdMobRevenue; }
    std::optional<std::string> CustomAdRevenueEvent() const override;

private:
    // The switches start as false, so an asset that leaves them out enables none of them.
    bool _logScreen = false;
    bool _logAdRevenue = false;
    bool _logAdMobRevenue = false;
    // Kept apart from the name so that the name can stay in the asset while unused.
    bool _useCustomAdRevenueEvent = false;
    std::string _customAdRevenueEvent;
};

}  // namespace Zorvane::Internal
