#pragma once

#include <optional>

#include "Runtime/Manager/Entity/IEntity.h"

namespace Zorvane {

/// The definition of an entity, which creates it in the world that a registry holds.
class IEntityConfig {
public:
    virtual ~IEntityConfig() = default;

    /// Without a position, at the definition's own.
    virtual IEntity& CreateEntity(IServiceLocator& serviceLocator, std::optional<Engine::Vector2> position) const = 0;
};

/// A scene component that produces a definition.
template <class T>
class IConfigFactory {
public:
    virtual ~IConfigFactory() = default;

    virtual std::shared_ptr<T> Config() const = 0;
};

using IEntityConfigFactory = IConfigFactory<IEntityConfig>;

namespace EntityFactoryExtensions {

template <class T = IEntity>
T& CreateEntity(const IEntityConfig& config, IServiceLocator& serviceLocator,
                std::optional<Engine::Vector2> position = std::nullopt) {
    return EntityExtensions::Cast<T>(config.CreateEntity(serviceLocator, position));
}

}  // namespace EntityFactoryExtensions
}  // namespace Zorvane
