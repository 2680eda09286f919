#pragma once

#include <memory>
#include <string>

#include "Runtime/Manager/Analytics/FirebaseAnalyticsManager.h"
#include "Runtime/Manager/Analytics/IAnalyticsBridge.h"
#include "Runtime/Manager/Analytics/Rules/AnalyticsRules.h"

namespace Zorvane::Internal {

/// Sends to Firebase Analytics. Its rules see every event and property, the context parameters and the trackers'
/// events included, but no screen view and no revenue.
class FirebaseAnalyticsBridge : public IAnalyticsBridge {
public:
    /// The configuration is read here, once.
    FirebaseAnalyticsBridge(const IFirebaseAnalyticsManagerConfig& config,
                            std::shared_ptr<IFirebaseInitializer> firebaseInitializer);

    Engine::Task<bool> Initialize() override;
    void SetEnabled(bool enabled) override;
    void SetUserProperty(const std::string& key, const std::string& value) override;
    void LogScreen(const std::optional<std::string>& name) override;
    void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override;
    void LogAdRevenue(const AdRevenue& revenue, const AnalyticsParameters& parameters) override;

private:
    std::shared_ptr<IFirebaseInitializer> _firebaseInitializer;
    bool _isLogScreenEnabled;
    bool _isLogAdRevenueEnabled;
    std::string _adRevenueEvent;
    AnalyticsRules _rules;
};

}  // namespace Zorvane::Internal
