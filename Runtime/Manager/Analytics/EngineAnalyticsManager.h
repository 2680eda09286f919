#pragma once

#include <memory>

#include "Runtime/Manager/Analytics/IAnalyticsManager.h"

namespace Zorvane::EngineAnalyticsManager {

/// Builds an analytics service that writes every call to the engine log.
struct Builder {
    std::shared_ptr<IAnalyticsManager> Build() const;
};

}  // namespace Zorvane::EngineAnalyticsManager
