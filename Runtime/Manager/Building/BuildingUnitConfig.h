#pragma once

#include <memory>
#include <optional>

#include "Engine/Scene/Component.h"
#include "Runtime/Manager/Building/BuildingEntities.h"

namespace Zorvane {

/// Marks where a unit stands in a building that a designer lays out.
class BuildingUnitConfig final : public Engine::Component, public IEntityConfigFactory {
public:
    /// The unit as plain data.
    class SerializableConfig final : public IBuildingUnitConfig {
    public:
        static void Describe(Engine::TypeBuilder<SerializableConfig>& type);

        SerializableConfig() = default;
        SerializableConfig(std::shared_ptr<Engine::Sprite> sprite, int maxHammer, Engine::Vector2 position);

        std::shared_ptr<Engine::Sprite> Sprite() const override { return _sprite; }
        int MaxHammer() const override { return _maxHammer; }
        Engine::Vector2 Position() const override { return _position; }
        IEntity& CreateEntity(IServiceLocator& serviceLocator, std::optional<Engine::Vector2> position) const override;

    private:
        void Validate() const;

        std::shared_ptr<Engine::Sprite> _sprite;
        int _maxHammer = 0;            ///< Hammers.
        Engine::Vector2 _position{0};  ///< World units.
    };

    static void Describe(Engine::TypeBuilder<BuildingUnitConfig>& type);

    int MaxHammer() const { return _maxHammer; }
    std::shared_ptr<IEntityConfig> Config() const override;

    /// For an editor; the running game has no preview.
    void UpdatePreview() {}

private:
    std::shared_ptr<Engine::Sprite> _sprite;
    int _maxHammer = 0;  ///< Hammers.
};

}  // namespace Zorvane
