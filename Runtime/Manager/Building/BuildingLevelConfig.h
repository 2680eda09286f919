#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Runtime/Manager/Building/BuildingUnitConfig.h"
#include "Runtime/Manager/Building/BuildingViewManager.h"
#include "Runtime/Manager/Level/LevelConfig.h"

namespace Zorvane {

/// A level that is one building. Its entity definitions are its units, in the order in which they are built.
class IBuildingLevelConfig : public virtual ILevelConfig {
public:
    virtual std::string Title() const = 0;
    /// The sum over the units.
    virtual int MaxHammer() const = 0;
    virtual std::shared_ptr<IBuildingBackgroundConfig> BackgroundConfig() const = 0;
};

/// A building as a designer lays it out, with a `BuildingUnitConfig` below it for each unit.
class BuildingLevelConfig final : public LevelConfig<IBuildingLevelConfig> {
public:
    /// The background as plain data.
    class SerializableBuildingBackgroundConfig final : public IBuildingBackgroundConfig {
    public:
        static void Describe(Engine::TypeBuilder<SerializableBuildingBackgroundConfig>& type);

        SerializableBuildingBackgroundConfig() = default;
        SerializableBuildingBackgroundConfig(std::shared_ptr<Engine::Sprite> sprite, Engine::Vector2 position);

        std::shared_ptr<Engine::Sprite> Sprite() const override { return _sprite; }
        Engine::Vector2 Position() const override { return _position; }
        IEntity& CreateEntity(IServiceLocator& serviceLocator, std::optional<Engine::Vector2> position) const override;

    private:
        std::shared_ptr<Engine::Sprite> _sprite;
        Engine::Vector2 _position{0};  ///< World units.
    };

    /// The building as plain data.
    class SerializableConfig final : public SerializableLevelConfig, public IBuildingLevelConfig {
    public:
        static void Describe(Engine::TypeBuilder<SerializableConfig>& type);

        SerializableConfig() = default;
        SerializableConfig(const ILevelConfig& config, std::string title,
                           std::shared_ptr<IBuildingBackgroundConfig> backgroundConfig);

        std::string Title() const override { return _title; }
        int MaxHammer() const override;
        std::shared_ptr<IBuildingBackgroundConfig> BackgroundConfig() const override { return _backgroundConfig; }

    private:
        void Validate() const;

        std::string _title;
        std::shared_ptr<IBuildingBackgroundConfig> _backgroundConfig;
    };

    static void Describe(Engine::TypeBuilder<BuildingLevelConfig>& type);

    /// The active ones, in hierarchy order.
    std::vector<BuildingUnitConfig*> BuildingUnitConfigs() const;
    int MaxHammer() const;
    std::shared_ptr<IBuildingBackgroundConfig> BackgroundConfig() const;

    // For an editor's preview; the running game has none.

    int OwnedHammer() const { return _ownedHammer; }
    int FilledHammer() const { return _filledHammer; }
    void UpdatePreview() {}
    void UpdateFilledHammer() {}

private:
    std::shared_ptr<IBuildingLevelConfig> Serialize(const ILevelConfig& config) const override;

    std::string _title;
    std::shared_ptr<Engine::Sprite> _background;
    int _ownedHammer = 99;  ///< Hammers, for the preview.
    int _filledHammer = 0;  ///< Hammers, for the preview.
};

namespace BuildingLevelConfigExtensions {

/// Creates the background and the units in the registry's entity world, and registers a `BuildingViewManager` there.
void Build(const IBuildingLevelConfig& config, IServiceLocator& serviceLocator,
           std::shared_ptr<IBuildingViewAnimator> animator);

}  // namespace BuildingLevelConfigExtensions
}  // namespace Zorvane
