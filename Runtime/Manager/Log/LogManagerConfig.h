/*
 * Declares two interchangeable configuration assets for the log, over a base that ties both to the
 * same service type.
 */
#pragma once

#include "Runtime/Core/ServiceConfig.h"
#include "Runtime/Manager/Log/ILogManager.h"

namespace Zorvane::Internal {

/// The kind of asset that fits the service list's log slot.
class ScriptableLogManagerConfig : public ScriptableServiceConfig {
public:
    static void Describe(Engine::TypeBuilder<ScriptableLogManagerConfig>& type) {
        type.Base<ScriptableServiceConfig>();
    }

    // Final, so that no asset of this kind can offer itself as another service.
    const Engine::Type& Service() const final { return Engine::TypeOf<ILogManager>(); }
};

// Has no settings of its own, but names a service that it needs to be given.
class ScriptableFirebaseLogManagerConfig final : public ScriptableLogManagerConfig {
public:
    ServiceTypes DependentServices() const override;
    std::unique_ptr<IServiceInitializer> CreateInitializer(const Services& services) override;
};

// Makes no use of the services it is given, as the engine log needs none.
class ScriptableEngineLogManagerConfig final : public ScriptableLogManagerConfig {
public:
    static void Describe(Engine::TypeBuilder<ScriptableEngineLogManagerConfig>& type);

    std::unique_ptr<IServiceInitializer> CreateInitializer(const Services& services) override;

private:
    bool _isStackTraceEnabled = true;
};

}  // namespace Zorvane::Internal
