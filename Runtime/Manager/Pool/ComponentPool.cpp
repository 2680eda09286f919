/*
 * Keeps one pool for each component type, made in advance or on first request, and all of them
 * share one factory and destroyer.
 */
#include "Runtime/Manager/Pool/ComponentPool.h"

using namespace Engine;

namespace Zorvane {

ComponentPool::ComponentPool(std::shared_ptr<IComponentFactory> factory, std::shared_ptr<IComponentDestroyer> destroyer,
                             const ReservedCounts& reservedCounts)
    : _factory(std::move(factory)), _destroyer(std::move(destroyer)) {
    for (const auto& [type, count] : reservedCounts) {
        PoolOf(*type, count);
    }
}

Pooled<Component> ComponentPool::Create(const Type& type) {
    return PoolOf(type, 0).Create();
}

StaticComponentPool& ComponentPool::PoolOf(const Type& type, int reservedCount) {
    // try_emplace builds a pool only for a new type, so the count matters just once: after a
    // reservation of 5, a call with 0 returns that same pool.
    return _pools.try_emplace(&type, type, _factory, _destroyer, reservedCount).first->second;
}

}  // namespace Zorvane
