#pragma once

#include <map>
#include <utility>
#include <vector>

#include "Runtime/Manager/Pool/StaticComponentPool.h"

namespace Zorvane {

/// How many objects of each type a pool makes in advance.
using ReservedCounts = std::vector<std::pair<const Engine::Type*, int>>;

/// A pool for each type, made on the first request for it.
class ComponentPool final : public Internal::IComponentPool {
public:
    ComponentPool(std::shared_ptr<IComponentFactory> factory, std::shared_ptr<IComponentDestroyer> destroyer,
                  const ReservedCounts& reservedCounts);

    Pooled<Engine::Component> Create(const Engine::Type& type) override;

private:
    StaticComponentPool& PoolOf(const Engine::Type& type, int reservedCount);

    std::shared_ptr<IComponentFactory> _factory;
    std::shared_ptr<IComponentDestroyer> _destroyer;
    std::map<const Engine::Type*, StaticComponentPool> _pools;
};

/// A `ComponentPool` whose instances are all `T`s.
template <class T>
class GenericComponentPool : public IObjectPool<T> {
public:
    GenericComponentPool(std::shared_ptr<IComponentFactory> factory, int reservedCount)
        : GenericComponentPool(std::move(factory), std::make_shared<NullComponentDestroyer>(), reservedCount) {}

    GenericComponentPool(std::shared_ptr<IComponentFactory> factory, std::shared_ptr<IComponentDestroyer> destroyer,
                         int reservedCount)
        : _pool(std::move(factory), std::move(destroyer), {{&Engine::TypeOf<T>(), reservedCount}}) {}

    Pooled<T> Create(const Engine::Type& type) override { return _pool.Create(type).template As<T>(); }

private:
    ComponentPool _pool;
};

}  // namespace Zorvane
