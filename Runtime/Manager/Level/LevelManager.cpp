/*
 * Starts the level service and gives out modes by id. Construction collects the configured modes,
 * and `Initialize` then loads the progress and opens each mode's first levels. The modes it
 * returns share one progress object.
 */
#include "Runtime/Manager/Level/LevelManager.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "Runtime/Manager/Common/BackendService.h"
#include "Runtime/Manager/Level/LevelMode.h"
#include "Runtime/Manager/RemoteConfig/IRemoteConfigManager.h"

using namespace Engine;

namespace Zorvane {

void LevelManager::Describe(TypeBuilder<LevelManager>& type) {
    type.Base<ILevelManager>();
}

LevelManager::LevelManager(std::shared_ptr<IAnalyticsManager> analyticsManager,
                           std::shared_ptr<IDataManager> dataManager,
                           std::shared_ptr<IRemoteConfigManager> remoteConfigManager, const ILevelManagerConfig& config)
    : LevelManager(std::move(remoteConfigManager), config,
                   std::make_shared<LevelManagerData>(std::move(analyticsManager), std::move(dataManager))) {}

LevelManager::LevelManager(std::shared_ptr<IRemoteConfigManager> remoteConfigManager, const ILevelManagerConfig& config,
                           std::shared_ptr<ILevelManagerData> data)
    : _remoteConfigManager(std::move(remoteConfigManager)), _data(std::move(data)) {
    // The configuration is read only here and no reference to it is kept.
    for (const auto& mode : config.Modes()) {
        // Lookup returns the first match, so a second mode with the same id could never be
        // reached.
        if (FindMode(mode->Mode())) {
            throw std::invalid_argument("Duplicate level mode: " + mode->Mode());
        }
        _modes.push_back(mode);
    }
}

Task<> LevelManager::Initialize() {
    // Later calls return the same task, so `Start` is called once even while it is still running.
    if (!_initializer) {
        _initializer = Start();
    }
    return *_initializer;
}

Task<> LevelManager::Start() {
    // Loading replaces the whole record, so it must finish before any level is unlocked.
    co_await _data->Initialize();
    co_await _remoteConfigManager->Initialize(Internal::BackendTimeOut);
    for (const auto& mode : _modes) {
        // A count becomes the last index to open: 3 gives 2. Zero or less gives -1, which opens no
        // level.
        _data->UnlockLevel(mode->Mode(), std::max(mode->UnlockedLevels(), 0) - 1);
    }
}

std::shared_ptr<ILevelMode> LevelManager::GetMode(const std::string& mode) const {
    auto config = FindMode(mode);
    if (!config) {
        throw std::out_of_range("Unknown level mode: " + mode);
    }
    // Each call makes a new object, so compare modes by id and not by pointer.
    return std::make_shared<Internal::LevelMode>(std::move(config), _data, _remoteConfigManager);
}

std::shared_ptr<ILevelModeConfig> LevelManager::FindMode(const std::string& mode) const {
    const auto found = std::ranges::find(_modes, mode, &ILevelModeConfig::Mode);
    return found == _modes.end() ? nullptr : *found;
}

}  // namespace Zorvane
