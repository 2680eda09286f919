#pragma once

#include "Runtime/Manager/Entity/IEntity.h"
#include "Runtime/Manager/Pool/ComponentPool.h"

namespace Zorvane {

using IPoolManager = IObjectPool<IEntity>;

/// The pool that an entity world takes its entities from.
class PoolManager final : public IPoolManager {
public:
    explicit PoolManager(std::shared_ptr<IComponentFactory> factory, const ReservedCounts& reservedCounts = {})
        : PoolManager(std::move(factory), std::make_shared<NullComponentDestroyer>(), reservedCounts) {}

    PoolManager(std::shared_ptr<IComponentFactory> factory, std::shared_ptr<IComponentDestroyer> destroyer,
                const ReservedCounts& reservedCounts)
        : _pool(std::move(factory), std::move(destroyer), reservedCounts) {}

    Pooled<IEntity> Create(const Engine::Type& type) override { return _pool.Create(type).As<IEntity>(); }

private:
    ComponentPool _pool;
};

namespace PoolManagerExtensions {

template <class T>
Pooled<T> Create(IPoolManager& manager) {
    return manager.Create(Engine::TypeOf<T>()).template As<T>();
}

}  // namespace PoolManagerExtensions
}  // namespace Zorvane
