#pragma once

#include <memory>

#include "Engine/Core/Task.h"
#include "Engine/Render/Sprite.h"
#include "Runtime/Manager/Entity/IEntityConfig.h"

/// The parts of a building in the scene. A game that uses them supplies the entities and their templates.
namespace Zorvane {

class IBuildingBackgroundConfig : public IEntityConfig {
public:
    static void Describe(Engine::TypeBuilder<IBuildingBackgroundConfig>& type) { type.Base<IEntityConfig>(); }

    /// Null in a definition from remote data, which cannot name a file.
    virtual std::shared_ptr<Engine::Sprite> Sprite() const = 0;
    virtual Engine::Vector2 Position() const = 0;
};

/// The picture behind the units.
class IBuildingBackground : public virtual IEntity {
public:
    /// Called before the entity begins.
    virtual void SetConfig(std::shared_ptr<const IBuildingBackgroundConfig> config) = 0;
};

class IBuildingUnitConfig : public IEntityConfig {
public:
    static void Describe(Engine::TypeBuilder<IBuildingUnitConfig>& type) { type.Base<IEntityConfig>(); }

    /// Null in a definition from remote data, which cannot name a file.
    virtual std::shared_ptr<Engine::Sprite> Sprite() const = 0;
    virtual int MaxHammer() const = 0;
    virtual Engine::Vector2 Position() const = 0;
};

/// One piece of a building, which is finished when it holds `MaxHammer` hammers.
class IBuildingUnit : public virtual IEntity {
public:
    virtual bool IsVisible() const = 0;
    virtual void SetIsVisible(bool visible) = 0;

    /// Whether it shows its count.
    virtual bool IsHammerVisible() const = 0;
    virtual void SetIsHammerVisible(bool visible) = 0;

    virtual int Hammer() const = 0;
    virtual int MaxHammer() const = 0;
    virtual Engine::Vector2 Position() const = 0;

    /// Called before the entity begins.
    virtual void SetConfig(std::shared_ptr<const IBuildingUnitConfig> config) = 0;

    virtual void ResetHammer() = 0;
    virtual void Fill(int amount) = 0;
    virtual Engine::Task<> FillAnimated(int amount) = 0;
};

}  // namespace Zorvane
