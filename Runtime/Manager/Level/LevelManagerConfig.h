#pragma once

#include <memory>
#include <vector>

#include "Runtime/Core/ServiceConfig.h"
#include "Runtime/Manager/Level/ScriptableLevelConfig.h"

namespace Zorvane::Internal {

/// The kind of asset that fits the service list's level slot.
class ScriptableLevelManagerConfig : public ScriptableServiceConfig {
public:
    static void Describe(Engine::TypeBuilder<ScriptableLevelManagerConfig>& type);

    const Engine::Type& Service() const final;
};

/// Builds the level service from a list of modes.
class ScriptableLevelManagerConfigImpl final : public ScriptableLevelManagerConfig, public ILevelManagerConfig {
public:
    static void Describe(Engine::TypeBuilder<ScriptableLevelManagerConfigImpl>& type);

    std::vector<std::shared_ptr<ILevelModeConfig>> Modes() const override { return {_modes.begin(), _modes.end()}; }

    ServiceTypes DependentServices() const override;
    std::unique_ptr<IServiceInitializer> CreateInitializer(const Services& services) override;

private:
    void Validate() const;

    std::vector<std::shared_ptr<ScriptableLevelModeConfig>> _modes;
};

}  // namespace Zorvane::Internal
