#pragma once

#include "Runtime/Core/ServiceConfig.h"
#include "Runtime/Manager/Analytics/IAnalyticsManager.h"

namespace Zorvane::Internal {

/// The kind of asset that fits the service list's analytics slot.
class ScriptableAnalyticsManagerConfig : public ScriptableServiceConfig {
public:
    static void Describe(Engine::TypeBuilder<ScriptableAnalyticsManagerConfig>& type) {
        type.Base<ScriptableServiceConfig>();
    }

    const Engine::Type& Service() const final { return Engine::TypeOf<IAnalyticsManager>(); }
};

}  // namespace Zorvane::Internal
