/*
 * Declares a level configuration that can be changed after it is made. Getters answer straight
 * from the fields, except for rewards, which are converted on the way in and out. Setters replace
 * one field each and check nothing themselves, since the checks are gathered in Validate.
 */
#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Type.h"
#include "Runtime/Manager/Level/ILevelConfig.h"

namespace Zorvane {

/// A level configuration as plain data, in an asset or sent through remote configuration.
class SerializableLevelConfig : public virtual ILevelConfig {
public:
    using EntityConfigList = std::vector<std::shared_ptr<IEntityConfig>>;

    static void Describe(Engine::TypeBuilder<SerializableLevelConfig>& type);

    /// No time limit, rewards, tiles or entities.
    SerializableLevelConfig();
    explicit SerializableLevelConfig(const ILevelConfig& config);
    SerializableLevelConfig(float timeLimit, bool isHardLevel, const ItemBundles& rewards,
                            std::shared_ptr<ITileManager> tileManager, EntityConfigList entityConfigs);

    float TimeLimit() const override { return _timeLimit; }
    bool IsHardLevel() const override { return _isHardLevel; }
    ItemBundles Rewards() const override;
    // The caller shares ownership of the same object, so a change made to it through either
    // pointer shows in both places.
    std::shared_ptr<ITileManager> TileManager() const override { return _tileManager; }
    // Returns a copy of the list, but its pointers still lead to the same entity configurations.
    EntityConfigList EntityConfigs() const override { return _entityConfigs; }

    void SetTimeLimit(float timeLimit) { _timeLimit = timeLimit; }
    void SetIsHardLevel(bool isHardLevel) { _isHardLevel = isHardLevel; }
    void SetRewards(const ItemBundles& rewards);
    void SetTileManager(std::shared_ptr<ITileManager> tileManager) { _tileManager = std::move(tileManager); }
    void SetEntityConfigs(EntityConfigList entityConfigs) { _entityConfigs = std::move(entityConfigs); }

private:
    void Validate() const;

    float _timeLimit;  ///< Seconds.
    bool _isHardLevel;
    // Typed by the interface, although SetRewards fills it with SerializableItemBundle objects.
    std::vector<std::shared_ptr<IItemBundle>> _rewards;
    std::shared_ptr<ITileManager> _tileManager;
    EntityConfigList _entityConfigs;
};

}  // namespace Zorvane
