/*
 * Turns a unit's marker in the scene into plain data, and that data into an entity. `Config` reads
 * the object's position at the time of the call, so a later move shows up only in a new config.
 * `CreateEntity` gives the entity its data through `SetConfig`, with the caller's position taking
 * the place of the stored one if there is one.
 */
#include "Runtime/Manager/Building/BuildingUnitConfig.h"

#include <stdexcept>
#include <utility>

#include "Runtime/Manager/Data/JsonUtils.h"
#include "Runtime/Manager/Entity/IEntityManager.h"

using namespace Engine;

namespace Zorvane {

void BuildingUnitConfig::SerializableConfig::Describe(TypeBuilder<SerializableConfig>& type) {
    type.Base<IBuildingUnitConfig>()
        .Tag(JsonUtils::TypeTag("Zorvane.BuildingUnitConfig+SerializableConfig"))
        .Field("Sprite", &SerializableConfig::_sprite)
        .Field("MaxHammer", &SerializableConfig::_maxHammer)
        .Field("Position", &SerializableConfig::_position)
        .Validate(&SerializableConfig::Validate);
}

BuildingUnitConfig::SerializableConfig::SerializableConfig(std::shared_ptr<Engine::Sprite> sprite, int maxHammer,
                                                           Vector2 position)
    : _sprite(std::move(sprite)), _maxHammer(maxHammer), _position(position) {}

IEntity& BuildingUnitConfig::SerializableConfig::CreateEntity(IServiceLocator& serviceLocator,
                                                              std::optional<Vector2> position) const {
    // A copy carries the final position, so one definition can serve several entities in different
    // places.
    const auto placed = std::make_shared<SerializableConfig>(_sprite, _maxHammer, position.value_or(_position));
    return EntityManagerExtensions::CreateEntity<IBuildingUnit>(
        serviceLocator.Resolve<IEntityManager>(), [&placed](IBuildingUnit& unit) { unit.SetConfig(placed); });
}

void BuildingUnitConfig::SerializableConfig::Validate() const {
    // Zero is allowed, and filling simply passes over such a unit. A negative value would lower
    // the building's total.
    if (_maxHammer < 0) {
        throw std::invalid_argument("MaxHammer cannot be negative");
    }
}

void BuildingUnitConfig::Describe(TypeBuilder<BuildingUnitConfig>& type) {
    type.Base<Component, IEntityConfigFactory>()
        .Field("_sprite", &BuildingUnitConfig::_sprite)
        .Field("_maxHammer", &BuildingUnitConfig::_maxHammer);
}

std::shared_ptr<IEntityConfig> BuildingUnitConfig::Config() const {
    return std::make_shared<SerializableConfig>(_sprite, _maxHammer, Vector2(Owner().Position()));
}

}  // namespace Zorvane
