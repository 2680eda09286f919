#pragma once

#include <optional>
#include <string>

#include "Engine/Core/Task.h"
#include "Runtime/Manager/Analytics/AdRevenue.h"
#include "Runtime/Manager/Analytics/AnalyticsParameters.h"

namespace Zorvane::Internal {

/// One analytics backend. Only `SetEnabled` is called before it has answered that it can take events.
class IAnalyticsBridge {
public:
    virtual ~IAnalyticsBridge() = default;

    virtual Engine::Task<bool> Initialize() = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual void SetUserProperty(const std::string& key, const std::string& value) = 0;

    /// The screen now shown, if any.
    virtual void LogScreen(const std::optional<std::string>& name) = 0;

    virtual void LogEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
    virtual void LogAdRevenue(const AdRevenue& revenue, const AnalyticsParameters& parameters) = 0;
};

}  // namespace Zorvane::Internal
