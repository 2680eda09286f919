#pragma once

#include "Runtime/Core/ServiceConfig.h"
#include "Runtime/Manager/Common/MissingPackageConfig.h"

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
class ScriptableCrazyGamesDataManagerConfig final : public MissingPackageConfig<ScriptableDataManagerConfig> {
public:
    ServiceTypes DependentServices() const override;
    std::vector<std::string> MissingPackages() const override;
};

}  // namespace Zorvane::Internal
