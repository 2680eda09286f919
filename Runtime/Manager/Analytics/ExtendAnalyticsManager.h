#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Type.h"
#include "Runtime/Manager/Analytics/IAnalyticsManager.h"
#include "Runtime/Manager/Analytics/Rules/AnalyticsRules.h"

namespace Zorvane {

class IExtendAnalyticsManagerConfig : public IAnalyticsRulesConfig {
public:
    virtual bool IsLogScreenEnabled() const = 0;
    virtual bool IsLogRevenueEnabled() const = 0;

    /// The manager does not read these two: the backend names its revenue event.
    virtual bool UseCustomAdRevenueEvent() const = 0;
    virtual std::string CustomAdRevenueEvent() const = 0;
};

namespace Internal {

/// Applies rules to what callers log through another manager. The context parameters and the trackers' events arise
/// inside that manager, so the rules never see them.
class ExtendAnalyticsManager : public IAnalyticsManager {
public:
    static void Describe(Engine::TypeBuilder<ExtendAnalyticsManager>& type);

    /// The configuration is read here, once.
    ExtendAnalyticsManager(std::shared_ptr<IAnalyticsManager> analyticsManager,
                           const IExtendAnalyticsManagerConfig& config);

    Engine::Task<> Initialize(float timeOut) override;
    void DisableAnalytics() override;
    void SetUserProperty(const std::string& key, const std::string& value) override;
    void PushScreen(const std::string& screenName) override;
    bool PopScreen() override;
    void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override;
    void LogAdRevenue(const AdRevenue& revenue, const std::string& country,
                      const AnalyticsParameters& parameters) override;
    std::unique_ptr<IBannerAdTracker> CreateBannerAdTracker(AdFormat format,
                                                            const std::optional<std::string>& placement) override;
    std::unique_ptr<IFullScreenAdTracker> CreateFullScreenAdTracker(
        AdFormat format, const std::optional<std::string>& placement) override;
    std::unique_ptr<IPlayTracker> CreatePlayTracker(std::shared_ptr<ILevel> level) override;
    std::unique_ptr<IStoreTracker> CreateStoreTracker(const std::string& placement) override;

private:
    std::shared_ptr<IAnalyticsManager> _analyticsManager;
    bool _isLogScreenEnabled;
    bool _isLogRevenueEnabled;
    AnalyticsRules _rules;
};

}  // namespace Internal
}  // namespace Zorvane
