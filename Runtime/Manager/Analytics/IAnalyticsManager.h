#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Engine/Core/Task.h"
#include "Runtime/Manager/Analytics/AdRevenue.h"
#include "Runtime/Manager/Analytics/AnalyticsParameters.h"
#include "Runtime/Manager/Analytics/Trackers/ITrackers.h"

namespace Zorvane {

class ILevel;

/// Where events, user properties, screens and ad revenue are reported. It can be used before it has started.
/// `AnalyticsManagerExtensions` holds the events that the game shares.
class IAnalyticsManager : public std::enable_shared_from_this<IAnalyticsManager> {
public:
    virtual ~IAnalyticsManager() = default;

    /// Completes when the backend has answered, or `timeOut` game seconds after consent is known.
    virtual Engine::Task<> Initialize(float timeOut) = 0;

    /// Switches the backend's collection off for the rest of the run.
    virtual void DisableAnalytics() = 0;

    virtual void SetUserProperty(const std::string& key, const std::string& value) = 0;

    /// Events carry the top screen. Popping answers false when there is none.
    virtual void PushScreen(const std::string& screenName) = 0;
    virtual bool PopScreen() = 0;

    virtual void LogEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
    virtual void LogAdRevenue(const AdRevenue& revenue, const std::string& country,
                              const AnalyticsParameters& parameters) = 0;

    virtual std::unique_ptr<IBannerAdTracker> CreateBannerAdTracker(AdFormat format,
                                                                    const std::optional<std::string>& placement) = 0;
    virtual std::unique_ptr<IFullScreenAdTracker> CreateFullScreenAdTracker(
        AdFormat format, const std::optional<std::string>& placement) = 0;
    virtual std::unique_ptr<IPlayTracker> CreatePlayTracker(std::shared_ptr<ILevel> level) = 0;
    virtual std::unique_ptr<IStoreTracker> CreateStoreTracker(const std::string& placement) = 0;
};

}  // namespace Zorvane
