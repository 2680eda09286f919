/*
 * Gathers a level laid out in a scene into one plain configuration, which `LevelConfig` then
 * passes to `Serialize` for its own type.
 */
#include "Runtime/Manager/Level/LevelConfig.h"

#include <utility>

#include "Runtime/Map/TileManager/NullTileManager.h"
#include "Runtime/Map/TileManager/SerializableTileManager.h"
#include "Runtime/Map/TileManager/TileManager.h"

using namespace Engine;

namespace Zorvane {

void LevelConfigBase::Describe(TypeBuilder<LevelConfigBase>& type) {
    type.Base<Component>()
        .Field("_timeLimit", &LevelConfigBase::_timeLimit)
        .Field("_isHardLevel", &LevelConfigBase::_isHardLevel)
        .Field("_rewards", &LevelConfigBase::_rewards)
        .Field("_tilemap", &LevelConfigBase::_tilemap);
}

SerializableLevelConfig LevelConfigBase::Collect() const {
    std::shared_ptr<ITileManager> grid = std::make_shared<NullTileManager>();
    if (_tilemap) {
        grid = std::make_shared<SerializableTileManager>(TileManager(*_tilemap));
    }
    SerializableLevelConfig::EntityConfigList entities;
    for (const IEntityConfigFactory* factory : Owner().GetComponentsInChildren<IEntityConfigFactory>()) {
        entities.push_back(factory->Config());
    }
    // The values are matched by position, so their order must follow `SerializableLevelConfig`.
    return {_timeLimit, _isHardLevel, Internal::ToBundles(_rewards), std::move(grid), std::move(entities)};
}

}  // namespace Zorvane
