#pragma once

#include <memory>
#include <string>

#include "Runtime/Manager/Level/ILevelManager.h"
#include "Runtime/Manager/Level/ILevelManagerConfig.h"
#include "Runtime/Manager/Level/LevelManagerData.h"

namespace Zorvane {

class IRemoteConfigManager;

namespace Internal {

/// One level of a mode, read from the saved progress at every access.
class Level final : public ILevel {
public:
    Level(LevelVariants configs, std::shared_ptr<ILevelManagerData> data, std::shared_ptr<const ILevelMode> mode,
          std::shared_ptr<IRemoteConfigManager> remoteConfigManager, int index);

    int Index() const override { return _index; }
    std::string Mode() const override { return _mode->Id(); }
    bool IsUnlocked() const override { return _index < _mode->UnlockedLevels(); }
    int Stars() const override { return _data->GetStars(Mode(), _index); }
    int Scores() const override { return _data->GetScores(Mode(), _index); }
    bool IsCompleted() const override { return _data->IsCompleted(Mode(), _index); }

    /// A whole configuration sent as JSON; else the variant that remote configuration names; else the first.
    std::shared_ptr<ILevelConfig> Config() const override;
    void Complete(int stars, int scores) override;

private:
    std::shared_ptr<ILevelConfig> RemoteConfig() const;
    std::shared_ptr<ILevelConfig> Variant() const;
    std::string VariantKey() const;

    LevelVariants _configs;
    std::shared_ptr<ILevelManagerData> _data;
    std::shared_ptr<const ILevelMode> _mode;
    std::shared_ptr<IRemoteConfigManager> _remoteConfigManager;
    int _index;  ///< From 0.
};

}  // namespace Internal
}  // namespace Zorvane
