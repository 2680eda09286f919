/*
 * Turns a building laid out in a scene into plain data, and plain data into entities. `Serialize`
 * puts the component's title and background into a `SerializableConfig`, whose base class takes
 * over the rest of the level. `Build` then creates the background, the units in list order, and
 * last the view manager that fills them in that same order.
 */
#include "Runtime/Manager/Building/BuildingLevelConfig.h"

#include <utility>

#include "Runtime/Manager/Common/ConfigChecks.h"
#include "Runtime/Manager/Common/Saturate.h"
#include "Runtime/Manager/Data/JsonUtils.h"
#include "Runtime/Manager/Entity/IEntityManager.h"

using namespace Engine;

namespace Zorvane {

using Background = BuildingLevelConfig::SerializableBuildingBackgroundConfig;

void Background::Describe(TypeBuilder<Background>& type) {
    type.Base<IBuildingBackgroundConfig>()
        .Tag(JsonUtils::TypeTag("Zorvane.BuildingLevelConfig+SerializableBuildingBackgroundConfig"))
        .Field("Sprite", &Background::_sprite)
        .Field("Position", &Background::_position);
}

Background::SerializableBuildingBackgroundConfig(std::shared_ptr<Engine::Sprite> sprite, Vector2 position)
    : _sprite(std::move(sprite)), _position(position) {}

IEntity& Background::CreateEntity(IServiceLocator& serviceLocator, std::optional<Vector2> position) const {
    // The position goes into a fresh copy, so this definition keeps its own and can be used again
    // for another place.
    const auto placed = std::make_shared<Background>(_sprite, position.value_or(_position));
    return EntityManagerExtensions::CreateEntity<IBuildingBackground>(
        serviceLocator.Resolve<IEntityManager>(), [&placed](IBuildingBackground& entity) { entity.SetConfig(placed); });
}

void BuildingLevelConfig::SerializableConfig::Describe(TypeBuilder<SerializableConfig>& type) {
    type.Base<SerializableLevelConfig, IBuildingLevelConfig>()
        .Tag(JsonUtils::TypeTag("Zorvane.BuildingLevelConfig+SerializableConfig"))
        .Field("Title", &SerializableConfig::_title)
        .Field("BackgroundConfig", &SerializableConfig::_backgroundConfig)
        .Validate(&SerializableConfig::Validate);
}

BuildingLevelConfig::SerializableConfig::SerializableConfig(const ILevelConfig& config, std::string title,
                                                            std::shared_ptr<IBuildingBackgroundConfig> backgroundConfig)
    : SerializableLevelConfig(config), _title(std::move(title)), _backgroundConfig(std::move(backgroundConfig)) {}

int BuildingLevelConfig::SerializableConfig::MaxHammer() const {
    // Added up in 64 bits, as two units of 2,000,000,000 hammers already exceed an int. Only the
    // finished sum is narrowed.
    std::int64_t sum = 0;
    for (const auto& entity : EntityConfigs()) {
        // Each entity of the level has to be a building unit, since no other kind has hammers to
        // add.
        sum += Instance(entity).As<IBuildingUnitConfig>()->MaxHammer();
    }
    return Internal::Saturate(sum);
}

void BuildingLevelConfig::SerializableConfig::Validate() const {
    // `Build` dereferences the background without a check, so data that lacks one has to be turned
    // down here.
    Internal::RequireField(_backgroundConfig, "BackgroundConfig");
}

void BuildingLevelConfig::Describe(TypeBuilder<BuildingLevelConfig>& type) {
    type.Base<LevelConfigBase, IConfigFactory<IBuildingLevelConfig>>()
        .Field("_title", &BuildingLevelConfig::_title)
        .Field("_background", &BuildingLevelConfig::_background)
        .Field("_ownedHammer", &BuildingLevelConfig::_ownedHammer)
        .Field("_filledHammer", &BuildingLevelConfig::_filledHammer);
}

std::vector<BuildingUnitConfig*> BuildingLevelConfig::BuildingUnitConfigs() const {
    return Owner().GetComponentsInChildren<BuildingUnitConfig>();
}

int BuildingLevelConfig::MaxHammer() const {
    std::int64_t sum = 0;
    for (const BuildingUnitConfig* unit : BuildingUnitConfigs()) {
        sum += unit->MaxHammer();
    }
    return Internal::Saturate(sum);
}

std::shared_ptr<IBuildingBackgroundConfig> BuildingLevelConfig::BackgroundConfig() const {
    // The component holds a sprite but no place for it, so the background stands at the origin
    // unless `CreateEntity` is given a position.
    return std::make_shared<Background>(_background, Vector2(0));
}

std::shared_ptr<IBuildingLevelConfig> BuildingLevelConfig::Serialize(const ILevelConfig& config) const {
    return std::make_shared<SerializableConfig>(config, _title, BackgroundConfig());
}

void BuildingLevelConfigExtensions::Build(const IBuildingLevelConfig& config, IServiceLocator& serviceLocator,
                                          std::shared_ptr<IBuildingViewAnimator> animator) {
    EntityFactoryExtensions::CreateEntity(*config.BackgroundConfig(), serviceLocator);
    std::vector<Ref<IBuildingUnit>> units;
    // The order of this list decides the order of filling: the first unit takes hammers until it
    // is full, then the second.
    for (const auto& unit : config.EntityConfigs()) {
        units.emplace_back(EntityFactoryExtensions::CreateEntity<IBuildingUnit>(*unit, serviceLocator));
    }
    // Comes last because the constructor already shows, hides and resets the units, so all of them
    // must exist by then.
    serviceLocator.Provide(std::make_shared<BuildingViewManager>(std::move(animator), std::move(units)));
}

}  // namespace Zorvane
