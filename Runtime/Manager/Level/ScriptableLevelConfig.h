#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Engine/Content/Asset.h"
#include "Runtime/Manager/Item/SerializableItemBundle.h"
#include "Runtime/Manager/Level/ILevelManagerConfig.h"

namespace Zorvane {

/// The asset of one level.
class ScriptableLevelConfig : public Engine::Asset {
public:
    static void Describe(Engine::TypeBuilder<ScriptableLevelConfig>& type);

    virtual LevelVariants Items() const = 0;
};

namespace Internal {

/// A level with one configuration.
class ScriptableSingleLevelConfig final : public ScriptableLevelConfig {
public:
    static void Describe(Engine::TypeBuilder<ScriptableSingleLevelConfig>& type);

    const std::shared_ptr<ILevelConfig>& Config() const { return _config; }
    void SetConfig(std::shared_ptr<ILevelConfig> config) { _config = std::move(config); }
    LevelVariants Items() const override { return {_config}; }

    /// For designers: adds this asset to the list of variants beside it.
    void ExportToVariants();

private:
    void Validate() const;

    std::shared_ptr<ILevelConfig> _config;
};

/// A level with several variants.
class ScriptableMultiLevelConfig final : public ScriptableLevelConfig {
public:
    static void Describe(Engine::TypeBuilder<ScriptableMultiLevelConfig>& type);

    LevelVariants Items() const override;
    void AddItem(std::shared_ptr<ScriptableSingleLevelConfig> item) { _items.push_back(std::move(item)); }

private:
    void Validate() const;

    std::vector<std::shared_ptr<ScriptableSingleLevelConfig>> _items;
};

/// A level that has rewards and nothing else.
class ScriptableLevelConfigLegacy final : public Engine::Asset, public ILevelConfig {
public:
    static void Describe(Engine::TypeBuilder<ScriptableLevelConfigLegacy>& type);

    float TimeLimit() const override { return 0; }
    bool IsHardLevel() const override { return false; }
    ItemBundles Rewards() const override { return ToBundles(_rewards); }
    /// Always throws.
    std::shared_ptr<ITileManager> TileManager() const override;
    std::vector<std::shared_ptr<IEntityConfig>> EntityConfigs() const override { return {}; }

private:
    SerializableItemBundles _rewards;
};

/// A mode's levels. When there are `_items` they alone set its length, and `_levels` serves only indexes beyond them.
class ScriptableLevelModeConfig final : public Engine::Asset, public ILevelModeConfig {
public:
    static void Describe(Engine::TypeBuilder<ScriptableLevelModeConfig>& type);

    std::string Mode() const override { return _mode; }
    int UnlockedLevels() const override { return _unlockedLevels; }
    int MaxLevel() const override;
    LevelVariants GetLevelConfigs(int level) const override;

private:
    void Validate() const;

    std::string _mode;
    int _unlockedLevels = 0;  ///< A count of levels open from the start, from the first.
    std::vector<std::shared_ptr<ScriptableLevelConfigLegacy>> _levels;
    std::vector<std::shared_ptr<ScriptableLevelConfig>> _items;
};

}  // namespace Internal
}  // namespace Zorvane
