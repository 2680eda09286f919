#pragma once

#include <vector>

#include "Runtime/Manager/Entity/IActivity.h"
#include "Runtime/Manager/Entity/IEntity.h"

namespace Zorvane {

struct EntityManagerObserver {
    std::function<void(IEntity&)> OnEntityAdded;    ///< After it has begun.
    std::function<void(IEntity&)> OnEntityRemoved;  ///< Before it ends.
};

/// A world of pooled entities, advanced by its owner. The lists it answers are copies, so entities may be created and
/// killed while one is walked.
class IEntityManager : public IObserverManager<EntityManagerObserver> {
public:
    /// Unlike the two searches below, it shows what an activity creates and kills only once that activity is over.
    virtual std::vector<Engine::Ref<IEntity>> Entities() = 0;

    /// `T` is `IEntity`, `Entity` or a subclass of that.
    template <class T>
    std::vector<Engine::Ref<T>> FindEntities() {
        return RefsTo<T>(FindEntities(Engine::TypeOf<T>()));
    }

    /// Each entity's `T`, if it has one. Slow, and warned of, for a type that the world does not cache.
    template <class T>
    std::vector<Engine::Ref<T>> FindComponents() {
        return RefsTo<T>(FindComponents(Engine::TypeOf<T>()));
    }

    /// Takes an entity from the pool, calls `initializer` with it (if there is one) and begins it.
    virtual IEntity& CreateEntity(const Engine::Type& type, const std::function<void(IEntity&)>& initializer) = 0;

    /// Activities run in the order added; one added during a step joins the next.
    virtual void AddActivity(std::shared_ptr<IActivity> activity) = 0;

    virtual void ProcessUpdate(float delta) = 0;

protected:
    virtual std::vector<Engine::Instance> FindEntities(const Engine::Type& type) = 0;
    virtual std::vector<Engine::Instance> FindComponents(const Engine::Type& type) = 0;

    /// Leaves out what the scene has destroyed.
    template <class T>
    static std::vector<Engine::Ref<T>> RefsTo(const std::vector<Engine::Instance>& items) {
        std::vector<Engine::Ref<T>> refs;
        for (const Engine::Instance& item : items) {
            if (Engine::Ref<T> ref = item.As<T>()) {
                refs.push_back(std::move(ref));
            }
        }
        return refs;
    }
};

namespace EntityManagerExtensions {

/// Creates an entity of `type`, which must be a `T`.
template <class T>
T& CreateEntity(IEntityManager& manager, const Engine::Type& type,
                const std::type_identity_t<std::function<void(T&)>>& initializer = {}) {
    return EntityExtensions::Cast<T>(manager.CreateEntity(type, [&](IEntity& entity) {
        if (initializer) {
            initializer(EntityExtensions::Cast<T>(entity));
        }
    }));
}

template <class T>
T& CreateEntity(IEntityManager& manager, const std::type_identity_t<std::function<void(T&)>>& initializer = {}) {
    return CreateEntity<T>(manager, Engine::TypeOf<T>(), initializer);
}

}  // namespace EntityManagerExtensions
}  // namespace Zorvane
