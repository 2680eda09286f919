#pragma once

#include <unordered_map>

#include "Runtime/Algorithm/LazyArray.h"
#include "Runtime/Core/Lifeline.h"
#include "Runtime/Manager/Entity/Entity.h"
#include "Runtime/Manager/Entity/IEntityManager.h"
#include "Runtime/Manager/Entity/Internal/TypeListCache.h"
#include "Runtime/Manager/Entity/Internal/TypeTreeCache.h"
#include "Runtime/Manager/Pool/PoolManager.h"

namespace Zorvane {

/// An entity world. Its owner provides it in a private registry, which must outlive it, and feeds it the frame time.
class EntityManager final : public ObserverManager<EntityManagerObserver, IEntityManager> {
public:
    /// Time is run in steps of `maxTimeStep`, or undivided when that is not positive. A remainder is a step of its own
    /// from `minTimeStep` up, and otherwise waits. `UpdateComponent` is always among the cached component types.
    EntityManager(IServiceLocator& serviceLocator, std::shared_ptr<IPoolManager> poolManager, float maxTimeStep,
                  float minTimeStep, std::vector<const Engine::Type*> cachedComponents = {});

    using IEntityManager::FindComponents;
    using IEntityManager::FindEntities;
    std::vector<Engine::Ref<IEntity>> Entities() override;
    IEntity& CreateEntity(const Engine::Type& type, const std::function<void(IEntity&)>& initializer) override;
    void AddActivity(std::shared_ptr<IActivity> activity) override;
    void ProcessUpdate(float delta) override;

private:
    /// An entity or one of its components, and a list that it is in.
    struct Filing {
        const Engine::Type* type;
        Engine::Instance item;
    };

    std::vector<Engine::Instance> FindEntities(const Engine::Type& type) override;
    std::vector<Engine::Instance> FindComponents(const Engine::Type& type) override;

    /// Whether the running activity has made changes that the typed lists do not show yet.
    bool AreListsBehind() const { return _entityArray.IsLocked() && _entityArray.HasCommand(); }
    void Remove(const std::shared_ptr<IEntity>& entity, const std::function<void()>& giveBack);
    void File(const std::shared_ptr<IEntity>& entity);
    void Unfile(const IEntity* entity);
    void Step(float delta);

    Lifeline<IServiceLocator> _serviceLocator;
    std::shared_ptr<IPoolManager> _poolManager;
    Internal::TypeTreeCache<Entity> _treeCache;
    Internal::TypeListCache _listCache;
    float _maxTimeStep;  ///< Seconds; longer frames are cut into steps this long, 0 for no cutting.
    float _minTimeStep;  ///< Seconds that must gather before a step.
    std::vector<const Engine::Type*> _cachedComponents;
    LazyArray<const IEntity*, std::shared_ptr<IEntity>> _entityArray;
    /// Remembered because an entity may gain or lose components during its life.
    std::unordered_map<const IEntity*, std::vector<Filing>> _filings;
    std::vector<std::shared_ptr<IActivity>> _activities;
    Internal::ListCache _realEntities;  ///< Changes at once, even inside an activity.
    float _accumulatedTime = 0;         ///< Seconds not yet stepped.
    Lifeline<EntityManager> _self{*this};
};

}  // namespace Zorvane
