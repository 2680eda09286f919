/*
 * Shared fixture for the ads tests, which runs an ads configuration inside the real shell and
 * records what the analytics manager sends out. `StartAds` registers a configuration whose
 * initializer puts a recording bridge under the real analytics manager. Events then travel from
 * the ads code through that manager into `reports`, where the tests read them. The fixture, the
 * configuration and the bridge share one `Reports` object, so the records outlive the services
 * that wrote them. `StartAds` has to run before the static helpers, which look up running
 * services.
 */
#pragma once

#include "Engine/Core/Screen.h"
#include "Engine/Core/Time.h"
#include "Runtime/Manager/Ads/AdsManagerExtensions.h"
#include "Runtime/Manager/Ads/AppLovin/AppLovinInitializer.h"
#include "Runtime/Manager/Ads/IronSource/IronSourceAdQualityInitializer.h"
#include "Runtime/Manager/Analytics/BaseAnalyticsManager.h"
#include "Runtime/Manager/Audio/IAudioManager.h"
#include "Runtime/Manager/Consent/NullConsentManager.h"
#include "Tests/Support/Player.h"
#include "Tests/Support/Runtime/ShellTest.h"

namespace Zorvane {

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// `AdShowResult`. A failed comparison then prints, for example, NotLoaded "No ads".
inline void PrintTo(const AdShowResult& answer, std::ostream* stream) {
    *stream << Engine::EnumName(answer.result) << " \"" << answer.message << '"';
}

}  // namespace Zorvane

/// Starts an ads configuration among the real services, and keeps what reaches the analytics backend.
class AdsTest : public ShellTest {
protected:
    struct Reports {
        bool isEnabled = true;
        std::vector<std::pair<std::string, Zorvane::AnalyticsParameters>> events;
        std::vector<std::pair<Zorvane::AdRevenue, Zorvane::AnalyticsParameters>> payments;
    };

    void StartAds(std::shared_ptr<Zorvane::IServiceConfig> ads, ServiceConfigs others = {}) {
        using namespace Zorvane::Internal;
        // The fixed configurations go in front, and `others` keep their order behind them.
        others.insert(others.begin(), {std::move(ads), std::make_shared<RecordingConfig>(reports),
                                       Config(R"({"$type": "ScriptableNullConsentManagerConfig"})"),
                                       std::make_shared<AppLovinInitializerConfig>(),
                                       std::make_shared<IronSourceAdQualityInitializerConfig>()});
        // Errors of the start-up reach the caller from here, which the tests of unusable
        // configurations rely on.
        StartShell(std::move(others));
    }

    // Looked up anew on each call, so a test that restarts the shell does not hold on to the old
    // manager.
    static Zorvane::IAdsManager& Ads() { return Service<Zorvane::IAdsManager>(); }
    static bool IsMuted() { return Service<Zorvane::IAudioManager>().IsMuted(); }
    static bool IsLocked() { return Service<Zorvane::IBackgroundManager>().IsLocked(); }

    std::vector<std::string> TakeEventNames() {
        std::vector<std::string> names;
        // Empties the record while reading it, so the next call returns newer events alone. The
        // parameters are dropped; a test that needs them reads `reports->events` first.
        for (const auto& [name, parameters] : std::exchange(reports->events, {})) {
            names.push_back(name);
        }
        return names;
    }

    // Not replaced by `StartAds`, so a second start within a test adds to the same records.
    std::shared_ptr<Reports> reports = std::make_shared<Reports>();
    Player player;

private:
    struct RecordingBridge : Zorvane::Internal::IAnalyticsBridge {
        explicit RecordingBridge(std::shared_ptr<Reports> reports) : reports(std::move(reports)) {}

        Engine::Task<bool> Initialize() override { return Engine::FromResult(true); }
        void SetEnabled(bool enabled) override { reports->isEnabled = enabled; }
        void SetUserProperty(const std::string&, const std::string&) override {}
        void LogScreen(const std::optional<std::string>&) override {}
        // Receives events after the real manager has handled them, so the parameters include
        // whatever it added, such as the mark of a running ad.
        void LogEvent(const std::string& name, const Zorvane::AnalyticsParameters& parameters) override {
            reports->events.emplace_back(name, parameters);
        }
        void LogAdRevenue(const Zorvane::AdRevenue& revenue, const Zorvane::AnalyticsParameters& parameters) override {
            reports->payments.emplace_back(revenue, parameters);
        }

        std::shared_ptr<Reports> reports;
    };

    struct RecordingConfig : Zorvane::IServiceConfig {
        explicit RecordingConfig(std::shared_ptr<Reports> reports) : reports(std::move(reports)) {}

        // Registers under the analytics interface, so the ads code gets the recording manager when
        // it asks for analytics.
        const Engine::Type& Service() const override { return Engine::TypeOf<Zorvane::IAnalyticsManager>(); }
        std::unique_ptr<Zorvane::IServiceInitializer> CreateInitializer(const Zorvane::Services&) override {
            const auto manager = std::make_shared<Zorvane::Internal::BaseAnalyticsManager>(
                std::make_unique<RecordingBridge>(reports), std::make_shared<Zorvane::NullConsentManager>());
            // The lambda holds its own reference to the manager, which keeps it alive until the
            // initializer is gone.
            return std::make_unique<Zorvane::Internal::ServiceInitializer>(
                manager, [manager] { return manager->Initialize(1); });
        }

        std::shared_ptr<Reports> reports;
    };
};
