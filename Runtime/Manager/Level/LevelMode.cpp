/*
 * Joins a mode's configuration with its saved progress and creates its levels.
 */
#include "Runtime/Manager/Level/LevelMode.h"

#include <utility>

namespace Zorvane::Internal {

LevelMode::LevelMode(std::shared_ptr<ILevelModeConfig> config, std::shared_ptr<ILevelManagerData> data,
                     std::shared_ptr<IRemoteConfigManager> remoteConfigManager)
    : _config(std::move(config)), _data(std::move(data)), _remoteConfigManager(std::move(remoteConfigManager)) {}

void LevelMode::Unlock() {
    // Avoids saving again when the mode is already open.
    if (!IsUnlocked()) {
        _data->UnlockMode(Id());
    }
}

std::shared_ptr<ILevel> LevelMode::GetLevel(int level) const {
    // `shared_from_this` needs a mode owned by a `shared_ptr`, as `LevelManager::GetMode` makes
    // it.
    return std::make_shared<Level>(_config->GetLevelConfigs(level), _data, shared_from_this(), _remoteConfigManager,
                                   level);
}

}  // namespace Zorvane::Internal
