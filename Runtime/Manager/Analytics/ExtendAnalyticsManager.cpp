/*
 * Stands in front of one wrapped manager and decides which calls reach it, and in what form.
 * Properties and events pass through the rules, which may change or drop them; screens and revenue
 * are gated by two switches fixed at construction. Starting, disabling and creating trackers are
 * handed straight on, so the wrapped manager holds the screen stack and the backend.
 */
#include "Runtime/Manager/Analytics/ExtendAnalyticsManager.h"

#include <utility>

using namespace Engine;

namespace Zorvane::Internal {

void ExtendAnalyticsManager::Describe(TypeBuilder<ExtendAnalyticsManager>& type) {
    type.Base<IAnalyticsManager>();
}

ExtendAnalyticsManager::ExtendAnalyticsManager(std::shared_ptr<IAnalyticsManager> analyticsManager,
                                               const IExtendAnalyticsManagerConfig& config)
    : _analyticsManager(std::move(analyticsManager)),
      _isLogScreenEnabled(config.IsLogScreenEnabled()),
      _isLogRevenueEnabled(config.IsLogRevenueEnabled()),
      _rules(config) {}

Task<> ExtendAnalyticsManager::Initialize(float timeOut) {
    return _analyticsManager->Initialize(timeOut);
}

void ExtendAnalyticsManager::DisableAnalytics() {
    _analyticsManager->DisableAnalytics();
}

void ExtendAnalyticsManager::SetUserProperty(const std::string& key, const std::string& value) {
    // An empty result means that the rules refused the property, and nothing is sent. Otherwise
    // the key and value come from the result, not from the arguments, since the rules may have
    // rewritten both.
    if (const auto property = _rules.ApplyToProperty({key, value})) {
        _analyticsManager->SetUserProperty(property->key, property->value);
    }
}

void ExtendAnalyticsManager::PushScreen(const std::string& screenName) {
    if (_isLogScreenEnabled) {
        _analyticsManager->PushScreen(screenName);
    }
}

// The switch is tested first, so with screens off the wrapped manager is not asked and the answer
// is false. This mirrors PushScreen: a pop whose push was held back here would otherwise remove a
// screen that someone else pushed on the same manager.
bool ExtendAnalyticsManager::PopScreen() {
    return _isLogScreenEnabled && _analyticsManager->PopScreen();
}

void ExtendAnalyticsManager::LogEvent(const std::string& name, const AnalyticsParameters& parameters) {
    if (const auto event = _rules.ApplyToEvent(name, parameters)) {
        _analyticsManager->LogEvent(event->name, event->parameters);
    }
}

void ExtendAnalyticsManager::LogAdRevenue(const AdRevenue& revenue, const std::string& country,
                                          const AnalyticsParameters& parameters) {
    // The switch is the only test here: parameters reach the wrapped manager without passing
    // through the rules.
    if (_isLogRevenueEnabled) {
        _analyticsManager->LogAdRevenue(revenue, country, parameters);
    }
}

std::unique_ptr<IBannerAdTracker> ExtendAnalyticsManager::CreateBannerAdTracker(
    AdFormat format, const std::optional<std::string>& placement) {
    return _analyticsManager->CreateBannerAdTracker(format, placement);
}

std::unique_ptr<IFullScreenAdTracker> ExtendAnalyticsManager::CreateFullScreenAdTracker(
    AdFormat format, const std::optional<std::string>& placement) {
    return _analyticsManager->CreateFullScreenAdTracker(format, placement);
}

std::unique_ptr<IPlayTracker> ExtendAnalyticsManager::CreatePlayTracker(std::shared_ptr<ILevel> level) {
    return _analyticsManager->CreatePlayTracker(std::move(level));
}

std::unique_ptr<IStoreTracker> ExtendAnalyticsManager::CreateStoreTracker(const std::string& placement) {
    return _analyticsManager->CreateStoreTracker(placement);
}

}  // namespace Zorvane::Internal
