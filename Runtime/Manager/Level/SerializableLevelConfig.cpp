/*
 * Holds a level's settings as fields that the type system binds by name, and can copy them from
 * any other level configuration. The two shorter constructors delegate to the full one, which
 * passes rewards through SetRewards. Rewards arrive as values, are kept as shared serializable
 * objects, and leave through Rewards() as values again.
 */
#include "Runtime/Manager/Level/SerializableLevelConfig.h"

#include <utility>

#include "Runtime/Manager/Common/ConfigChecks.h"
#include "Runtime/Manager/Data/JsonUtils.h"
#include "Runtime/Manager/Entity/IEntityConfig.h"
#include "Runtime/Manager/Item/SerializableItemBundle.h"
#include "Runtime/Map/TileManager/NullTileManager.h"

using namespace Engine;

namespace Zorvane {

void SerializableLevelConfig::Describe(TypeBuilder<SerializableLevelConfig>& type) {
    type.Base<ILevelConfig>()
        .Tag(JsonUtils::TypeTag("Zorvane.SerializableLevelConfig"))
        .Field("TimeLimit", &SerializableLevelConfig::_timeLimit)
        .Field("IsHardLevel", &SerializableLevelConfig::_isHardLevel)
        .Field("Rewards", &SerializableLevelConfig::_rewards)
        .Field("TileManager", &SerializableLevelConfig::_tileManager)
        .Field("EntityConfigs", &SerializableLevelConfig::_entityConfigs)
        .Validate(&SerializableLevelConfig::Validate);
}

// Uses a NullTileManager instead of a null pointer, so that a fresh object already has the tile
// manager that Validate asks for.
SerializableLevelConfig::SerializableLevelConfig()
    : SerializableLevelConfig(0, false, {}, std::make_shared<NullTileManager>(), {}) {}

SerializableLevelConfig::SerializableLevelConfig(const ILevelConfig& config)
    : SerializableLevelConfig(config.TimeLimit(), config.IsHardLevel(), config.Rewards(), config.TileManager(),
                              config.EntityConfigs()) {}

SerializableLevelConfig::SerializableLevelConfig(float timeLimit, bool isHardLevel, const ItemBundles& rewards,
                                                 std::shared_ptr<ITileManager> tileManager,
                                                 EntityConfigList entityConfigs)
    : _timeLimit(timeLimit),
      _isHardLevel(isHardLevel),
      _tileManager(std::move(tileManager)),
      _entityConfigs(std::move(entityConfigs)) {
    // Runs in the body because each reward has to be wrapped in an object of its own, not just
    // moved like the other fields.
    SetRewards(rewards);
}

ItemBundles SerializableLevelConfig::Rewards() const {
    ItemBundles rewards;
    // Each entry is dereferenced, so the list must hold no null; SetRewards adds only newly made
    // objects.
    for (const auto& reward : _rewards) {
        rewards.emplace_back(*reward);
    }
    return rewards;
}

void SerializableLevelConfig::SetRewards(const ItemBundles& rewards) {
    // Clearing first makes this a replacement: two old rewards and one new one leave one.
    _rewards.clear();
    for (const ItemBundle& reward : rewards) {
        _rewards.push_back(std::make_shared<Internal::SerializableItemBundle>(reward));
    }
}

// The time limit and the hard flag go unchecked, so any value of theirs passes.
void SerializableLevelConfig::Validate() const {
    Internal::RequireElements(_rewards, "Rewards");
    Internal::RequireField(_tileManager, "TileManager");
    Internal::RequireElements(_entityConfigs, "EntityConfigs");
}

}  // namespace Zorvane
