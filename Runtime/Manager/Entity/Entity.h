#pragma once

#include "Runtime/Manager/Entity/IEntity.h"

namespace Zorvane {

/// The base of every entity. A subclass's `Describe` names its base class before its interfaces.
class Entity : public Engine::Component, public virtual IEntity {
public:
    static void Describe(Engine::TypeBuilder<Entity>& type);

    IServiceLocator& ServiceLocator() const override;
    bool IsAlive() const override { return _isActive && !_isDestroying && !IsDestroyed(); }
    Component* GetEntityComponent(const Engine::Type& type) const override { return Owner().GetComponent(type); }
    void Begin(Engine::Ref<IServiceLocator> serviceLocator, std::function<void()> destroyer) override;
    void End() override;
    bool Kill() override;

    std::shared_ptr<IObserverHandle> AddObserver(EntityObserver observer) override;
    void DispatchEvent(const std::function<void(const EntityObserver&)>& dispatcher) override;

private:
    ObserverManager<EntityObserver> _observerManager;
    Engine::Ref<IServiceLocator> _serviceLocator;
    std::function<void()> _destroyer;
    bool _isActive = false;
    bool _isDestroying = false;
};

/// A component that sits on an entity's object.
class EntityComponent : public Engine::Component, public IEntityComponent {
public:
    static void Describe(Engine::TypeBuilder<EntityComponent>& type);

    /// An object without an entity is an error.
    IEntity& ParentEntity() const override;

private:
    mutable Engine::Ref<Entity> _cachedEntity;
};

}  // namespace Zorvane
