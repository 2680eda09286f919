#pragma once

#include "Runtime/Core/ServiceConfig.h"

namespace Zorvane::Internal {

/// The kind of asset that fits the service list's persistence slot.
class ScriptableDataManagerConfig : public ScriptableServiceConfig {
public:
    static void Describe(Engine::TypeBuilder<ScriptableDataManagerConfig>& type);

    const Engine::Type& Service() const final;
};

class ScriptableJsonDataManagerConfig final : public ScriptableDataManagerConfig {
public:
    std::unique_ptr<IServiceInitializer> CreateInitializer(const Services& services) override;
};

/// Persistence on the CrazyGames web portal, whose package this build lacks.
class ScriptableCrazyGamesDataManagerConfig final : public ScriptableDataManagerConfig {
public:
    ServiceTypes DependentServices() const override;
    std::vector<std::string> MissingPackages() const override;
    std::unique_ptr<IServiceInitializer> CreateInitializer(const Services& services) override;
};

}  // namespace Zorvane::Internal
