/*
 * Declares the view of one mode, which takes its limits from the configuration and its state from
 * the shared progress.
 */
#pragma once

#include <memory>
#include <string>

#include "Runtime/Manager/Level/Level.h"

namespace Zorvane::Internal {

/// One mode, read from the saved progress at every access. Its levels keep it alive.
class LevelMode final : public ILevelMode, public std::enable_shared_from_this<LevelMode> {
public:
    LevelMode(std::shared_ptr<ILevelModeConfig> config, std::shared_ptr<ILevelManagerData> data,
              std::shared_ptr<IRemoteConfigManager> remoteConfigManager);

    std::string Id() const override { return _config->Mode(); }
    // Independent of the levels: a mode can be locked while some of its levels are open.
    bool IsUnlocked() const override { return _data->IsModeUnlocked(Id()); }
    // An index, whereas `UnlockedLevels` is a count: ten levels give 9 here and up to 10 there.
    int MaxLevel() const override { return _config->MaxLevel(); }
    int UnlockedLevels() const override { return _data->GetUnlockedLevels(Id()); }
    void Unlock() override;
    // Does not ask whether the level is unlocked.
    std::shared_ptr<ILevel> GetLevel(int level) const override;
    // Also opens every level before it, but not the mode.
    void UnlockLevel(int level) override { _data->UnlockLevel(Id(), level); }

private:
    std::shared_ptr<ILevelModeConfig> _config;
    std::shared_ptr<ILevelManagerData> _data;
    std::shared_ptr<IRemoteConfigManager> _remoteConfigManager;
};

}  // namespace Zorvane::Internal
