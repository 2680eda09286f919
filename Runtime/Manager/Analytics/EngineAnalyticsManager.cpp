/*
 * Writes events, user properties, screens and ad revenue as lines in the engine log. The builder
 * puts the bridge below behind a BaseAnalyticsManager, paired with a NullConsentManager, so
 * callers reach the bridge only through that manager.
 */
#include "Runtime/Manager/Analytics/EngineAnalyticsManager.h"

#include "Engine/Core/Log.h"
#include "Runtime/Manager/Analytics/BaseAnalyticsManager.h"
#include "Runtime/Manager/Consent/NullConsentManager.h"

using namespace Engine;

namespace Zorvane {
namespace {

class EngineAnalyticsBridge : public Internal::IAnalyticsBridge {
public:
    // There is no backend to wait for, so the answer is an already finished true.
    Task<bool> Initialize() override { return FromResult(true); }
    void SetEnabled(bool) override {}

    void SetUserProperty(const std::string& key, const std::string& value) override {
        Log::Info("set_user_property: [{}={}]", key, value);
    }

    // A missing name is written like an empty one, as "screen=".
    void LogScreen(const std::optional<std::string>& name) override { Log::Info("screen={}", name.value_or("")); }

    void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override {
        // An event "win" with a parameter level of 3 becomes "[win] [level=3]".
        std::string line = fmt::format("[{}]", name);
        for (const AnalyticsParameters::Entry& entry : parameters.Entries()) {
            line += std::visit([&](const auto& shown) { return fmt::format(" [{0}={1}]", entry.first, shown); },
                               entry.second);
        }
        // The text is already formatted and may hold braces from names or values, so it does not
        // go through Info, whose first argument is a format string.
        Log::Write(LogLevel::Info, std::move(line));
    }

    void LogAdRevenue(const AdRevenue& revenue, const AnalyticsParameters&) override {
        Log::Info("network={0} revenue={1} format={2} placement={3}", revenue.monetizationNetwork, revenue.revenue,
                  revenue.adFormatString, revenue.placement);
    }
};

}  // namespace

std::shared_ptr<IAnalyticsManager> EngineAnalyticsManager::Builder::Build() const {
    return std::make_shared<Internal::BaseAnalyticsManager>(std::make_unique<EngineAnalyticsBridge>(),
                                                            std::make_shared<NullConsentManager>());
}

}  // namespace Zorvane
