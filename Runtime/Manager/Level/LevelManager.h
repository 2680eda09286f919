/*
 * Declares the level service, which owns the list of modes and shares the progress and remote
 * configuration with the mode objects that it creates.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Runtime/Manager/Level/ILevelManager.h"
#include "Runtime/Manager/Level/ILevelManagerConfig.h"
#include "Runtime/Manager/Level/LevelManagerData.h"

namespace Zorvane {

class IRemoteConfigManager;

/// Hands out views of the saved progress, and opens each mode's first levels at start-up.
class LevelManager final : public ILevelManager, public std::enable_shared_from_this<LevelManager> {
public:
    static void Describe(Engine::TypeBuilder<LevelManager>& type);

    // Builds a `LevelManagerData` from the first two services and delegates to the constructor
    // below.
    LevelManager(std::shared_ptr<IAnalyticsManager> analyticsManager, std::shared_ptr<IDataManager> dataManager,
                 std::shared_ptr<IRemoteConfigManager> remoteConfigManager, const ILevelManagerConfig& config);
    // Uses the given progress. Throws `std::invalid_argument` when two modes have the same id.
    LevelManager(std::shared_ptr<IRemoteConfigManager> remoteConfigManager, const ILevelManagerConfig& config,
                 std::shared_ptr<ILevelManagerData> data);

    // Wait for it before reading progress; repeated calls are allowed.
    Engine::Task<> Initialize() override;
    // Throws `std::out_of_range` for an unknown id.
    std::shared_ptr<ILevelMode> GetMode(const std::string& mode) const override;

private:
    Engine::Task<> Start();
    // Null for an unknown id.
    std::shared_ptr<ILevelModeConfig> FindMode(const std::string& mode) const;

    std::shared_ptr<IRemoteConfigManager> _remoteConfigManager;
    std::shared_ptr<ILevelManagerData> _data;
    std::vector<std::shared_ptr<ILevelModeConfig>> _modes;
    // Empty until the first `Initialize`.
    std::optional<Engine::Task<>> _initializer;
};

}  // namespace Zorvane
