/*
 * Runs a world of pooled entities and steps its activities. Entities are kept twice:
 * `_realEntities` changes at once, while the typed lists in `_listCache` are filled and emptied by
 * File and Unfile through `_entityArray` and may lag during an activity. ProcessUpdate cuts time
 * into steps, Step holds list changes back round each activity, and the Find calls use whichever
 * source is up to date.
 */
#include "Runtime/Manager/Entity/EntityManager.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Runtime/Manager/Entity/Activity/UpdateActivity.h"

using namespace Engine;

namespace Zorvane {
namespace {

/// Empty when the entity has no such component.
Instance ComponentOf(const Ref<IEntity>& entity, const Type& type) {
    return Ref(entity ? entity->GetEntityComponent(type) : nullptr).Lock();
}

std::vector<Instance> ComponentsOf(const std::vector<Instance>& entities, const Type& type) {
    std::vector<Instance> components;
    for (const Instance& entity : entities) {
        if (Instance component = ComponentOf(entity.As<IEntity>(), type)) {
            components.push_back(std::move(component));
        }
    }
    return components;
}

}  // namespace

EntityManager::EntityManager(IServiceLocator& serviceLocator, std::shared_ptr<IPoolManager> poolManager,
                             float maxTimeStep, float minTimeStep, std::vector<const Type*> cachedComponents)
    : _serviceLocator(serviceLocator),
      _poolManager(std::move(poolManager)),
      _treeCache(true, {&TypeOf<IEntity>(), &TypeOf<IEntityComponent>()}),
      _maxTimeStep(maxTimeStep),
      _minTimeStep(minTimeStep),
      _cachedComponents(std::move(cachedComponents)),
      _entityArray([this](const IEntity*, const std::shared_ptr<IEntity>& entity) { File(entity); },
                   [this](const IEntity* entity) { Unfile(entity); }),
      _realEntities(TypeOf<IEntity>()) {
    _cachedComponents.push_back(&TypeOf<UpdateComponent>());
}

std::vector<Ref<IEntity>> EntityManager::Entities() {
    return RefsTo<IEntity>(_listCache.GetItems(TypeOf<IEntity>()));
}

std::vector<Instance> EntityManager::FindEntities(const Type& type) {
    // Lists that lag would miss an entity made earlier in this activity, or still show a removed
    // one, so the live entities are filtered instead.
    if (!AreListsBehind()) {
        return _listCache.GetItems(type);
    }
    std::vector<Instance> entities = _realEntities.GetItems();
    std::erase_if(entities, [&](const Instance& entity) { return !entity.GetType().Is(type); });
    return entities;
}

std::vector<Instance> EntityManager::FindComponents(const Type& type) {
    if (AreListsBehind()) {
        return ComponentsOf(_realEntities.GetItems(), type);
    }
    if (std::ranges::find(_cachedComponents, &type) != _cachedComponents.end()) {
        return _listCache.GetItems(type);
    }
    // The answer is still right, but each entity has to be asked; naming the type in
    // `cachedComponents` avoids that.
    Log::Warning("Type {} is not cached", type.FullName());
    return ComponentsOf(_listCache.GetItems(TypeOf<IEntity>()), type);
}

IEntity& EntityManager::CreateEntity(const Type& type, const std::function<void(IEntity&)>& initializer) {
    const Pooled<IEntity> loan = _poolManager->Create(type);
    const std::shared_ptr<IEntity> entity = loan.instance.Lock();
    _realEntities.AddItem(entity);
    _entityArray.Add(entity.get(), entity);
    if (initializer) {
        // The entity can already be found here but has not begun, so IsAlive is false and
        // ServiceLocator throws until Begin.
        initializer(*entity);
    }
    entity->Begin(_serviceLocator.Get(), [world = _self.Get(), loan] {
        // An entity killed after its world has gone is neither removed nor given back.
        if (world) {
            world->Remove(loan.instance.Lock(), loan.destroyer);
        }
    });
    Notify(&EntityManagerObserver::OnEntityAdded, *entity);
    return *entity;
}

void EntityManager::Remove(const std::shared_ptr<IEntity>& entity, const std::function<void()>& giveBack) {
    // Removal comes before the notice, so FindEntities no longer answers this entity to an
    // observer. End must precede `giveBack`, after which the pool may lend the object out again.
    _realEntities.RemoveItem(entity);
    _entityArray.Remove(entity.get());
    Notify(&EntityManagerObserver::OnEntityRemoved, *entity);
    entity->End();
    giveBack();
}

void EntityManager::File(const std::shared_ptr<IEntity>& entity) {
    std::vector<Filing>& filings = _filings[entity.get()];
    const auto file = [&](const Type* type, const Instance& item) {
        // Keeps one filing per type. The tree is filed first, so a cached type that the entity
        // itself has is not listed twice.
        if (item && std::ranges::find(filings, type, &Filing::type) == filings.end()) {
            _listCache.AddItem(*type, item);
            filings.push_back({type, item});
        }
    };
    const Instance self(entity);
    for (const Type* type : _treeCache.GetTree(self.GetType())) {
        file(type, self);
    }
    for (const Type* type : _cachedComponents) {
        file(type, ComponentOf(entity, *type));
    }
}

void EntityManager::Unfile(const IEntity* entity) {
    // Taking the whole record out means that an entity without filings is passed over.
    if (const auto filings = _filings.extract(entity)) {
        for (const Filing& filing : filings.mapped()) {
            _listCache.RemoveItem(*filing.type, filing.item);
        }
    }
}

void EntityManager::AddActivity(std::shared_ptr<IActivity> activity) {
    _activities.push_back(std::move(activity));
}

void EntityManager::ProcessUpdate(float delta) {
    _accumulatedTime += delta;
    // With a maximum of 0.25 and a minimum of 0.125, a frame of 0.6875 runs two steps of 0.25 and
    // one of 0.1875. A frame of 0.5625 leaves 0.0625, which waits for the next frame.
    while (_maxTimeStep > 0 && _accumulatedTime >= _maxTimeStep) {
        _accumulatedTime -= _maxTimeStep;
        Step(_maxTimeStep);
    }
    if (_accumulatedTime >= _minTimeStep) {
        Step(std::exchange(_accumulatedTime, 0));
    }
}

void EntityManager::Step(float delta) {
    // Copied because an activity may add another, which would upset the loop; the new one starts
    // with the next step.
    for (const auto& activity : std::vector(_activities)) {
        // Each activity is deferred on its own, so what one creates or removes is filed before the
        // next runs.
        _entityArray.Defer([&] { activity->ProcessUpdate(delta); });
    }
}

}  // namespace Zorvane
