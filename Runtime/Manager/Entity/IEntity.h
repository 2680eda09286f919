#pragma once

#include <functional>

#include "Engine/Scene/Component.h"
#include "Runtime/Core/ObserverManager.h"
#include "Runtime/Core/ServiceLocator.h"

namespace Zorvane {

struct EntityObserver {
    std::function<void()> OnBegin;
    std::function<void()> OnEnd;
};

/// A pooled scene object in an entity world. The same object begins and ends each time the pool lends it out.
/// An interface that extends this one derives from it virtually.
class IEntity : public IObserverManager<EntityObserver> {
public:
    /// Its world's registry. Asking outside its life in a world is an error.
    virtual IServiceLocator& ServiceLocator() const = 0;

    /// Begun and not yet killed.
    virtual bool IsAlive() const = 0;

    /// The first component of that type on its object, or null.
    virtual Engine::Component* GetEntityComponent(const Engine::Type& type) const = 0;

    // Called by the world.
    virtual void Begin(Engine::Ref<IServiceLocator> serviceLocator, std::function<void()> destroyer) = 0;
    virtual void End() = 0;

    /// Has the world end it and give it back to the pool. False when it is not alive.
    virtual bool Kill() = 0;
};

/// A part of an entity.
class IEntityComponent {
public:
    virtual ~IEntityComponent() = default;

    virtual IEntity& ParentEntity() const = 0;
};

namespace EntityExtensions {

/// The entity as a `T`. One that is no `T` is an error.
template <class T>
T& Cast(IEntity& entity) {
    T* cast = dynamic_cast<T*>(&entity);
    if (!cast) {
        throw std::invalid_argument("Cannot cast " + Engine::NameOf(typeid(entity)) + " to " +
                                    Engine::NameOf(typeid(T)));
    }
    return *cast;
}

template <class T>
T* GetEntityComponent(const IEntity& entity) {
    return dynamic_cast<T*>(entity.GetEntityComponent(Engine::TypeOf<T>()));
}

/// Runs `action` at the entity's next end, and not at those of its later lives.
void OnEnd(IEntity& entity, std::function<void()> action);

}  // namespace EntityExtensions
}  // namespace Zorvane
