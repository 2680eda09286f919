/*
 * Defines the assets that can fill the consent slot: a base that fixes the service they provide,
 * one whose manager always agrees, and one that names a package in place of building a manager.
 */
#pragma once

#include "Runtime/Core/ServiceConfig.h"
#include "Runtime/Manager/Common/MissingPackageConfig.h"
#include "Runtime/Manager/Consent/NullConsentManager.h"

namespace Zorvane::Internal {

/// The kind of asset that fits the service list's consent slot.
class ScriptableConsentManagerConfig : public ScriptableServiceConfig {
public:
    static void Describe(Engine::TypeBuilder<ScriptableConsentManagerConfig>& type) {
        type.Base<ScriptableServiceConfig>();
    }

    // Final, so the derived assets are all found under the same interface.
    const Engine::Type& Service() const final { return Engine::TypeOf<IConsentManager>(); }
};

class ScriptableNullConsentManagerConfig final : public ScriptableConsentManagerConfig {
public:
    std::unique_ptr<IServiceInitializer> CreateInitializer(const Services&) override {
        // The manager is ready once it is built, so the initializer gets no start-up function.
        return std::make_unique<ServiceInitializer>(std::make_shared<NullConsentManager>());
    }
};

class ScriptableFalconConsentManagerConfig final : public MissingPackageConfig<ScriptableConsentManagerConfig> {
public:
    std::vector<std::string> MissingPackages() const override { return {"com.zorvane.falcon"}; }
};

}  // namespace Zorvane::Internal
