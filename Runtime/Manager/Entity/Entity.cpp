/*
 * Carries an entity through its life: Begin gives it a service locator and a destroyer, Kill runs
 * that destroyer once, and End clears both so that the object can begin again. EntityComponent
 * finds the entity that shares its object.
 */
#include "Runtime/Manager/Entity/Entity.h"

#include <stdexcept>

using namespace Engine;

namespace Zorvane {

void Entity::Describe(TypeBuilder<Entity>& type) {
    type.Base<Component, IEntity>();
}

IServiceLocator& Entity::ServiceLocator() const {
    if (!_serviceLocator) {
        throw std::logic_error("The entity is not in a world, so it has no service locator");
    }
    return *_serviceLocator;
}

void Entity::Begin(Ref<IServiceLocator> serviceLocator, std::function<void()> destroyer) {
    _serviceLocator = std::move(serviceLocator);
    _destroyer = std::move(destroyer);
    _isActive = true;
    _isDestroying = false;
    Notify(&EntityObserver::OnBegin);
}

void Entity::End() {
    // Told first, so that observers can still use the service locator.
    Notify(&EntityObserver::OnEnd);
    _isActive = false;
    _isDestroying = false;
    _serviceLocator = nullptr;
    _destroyer = nullptr;
}

bool Entity::Kill() {
    if (!IsAlive() || !_destroyer) {
        return false;
    }
    _isDestroying = true;
    // The destroyer may lead to End, which clears `_destroyer`; taking the function out first
    // keeps it from being destroyed while it runs.
    std::exchange(_destroyer, nullptr)();
    return true;
}

std::shared_ptr<IObserverHandle> Entity::AddObserver(EntityObserver observer) {
    return _observerManager.AddObserver(std::move(observer));
}

void Entity::DispatchEvent(const std::function<void(const EntityObserver&)>& dispatcher) {
    _observerManager.DispatchEvent(dispatcher);
}

void EntityComponent::Describe(TypeBuilder<EntityComponent>& type) {
    type.Base<Component, IEntityComponent>();
}

IEntity& EntityComponent::ParentEntity() const {
    // Looked up on first use, then reused.
    if (!_cachedEntity) {
        _cachedEntity = RequireComponent<Entity>();
    }
    return *_cachedEntity;
}

}  // namespace Zorvane
