#include "Runtime/Manager/Pool/StaticComponentPool.h"

using namespace Engine;

namespace Zorvane {

StaticComponentPool::StaticComponentPool(const Type& type, std::shared_ptr<IComponentFactory> factory,
                                         std::shared_ptr<IComponentDestroyer> destroyer, int reservedCount)
    : _type(type), _factory(std::move(factory)), _destroyer(std::move(destroyer)) {
    for (int made = 0; made < reservedCount; ++made) {
        ComponentPoolIndexer& indexer = Make();
        indexer.Owner().SetActive(false);
        _inactiveInstances.emplace_back(indexer);
    }
}

Pooled<Component> StaticComponentPool::Create() {
    ComponentPoolIndexer& taken = TakeOrMake();
    taken._index = static_cast<int>(_activeInstances.size());
    _activeInstances.emplace_back(taken);
    taken.Owner().SetActive(true);
    return {taken._instance, [pool = _self.Get(), indexer = Ref(taken), loan = taken._timesGivenBack] {
                if (pool && indexer && indexer->_timesGivenBack == loan) {
                    pool->GiveBack(*indexer);
                }
            }};
}

ComponentPoolIndexer& StaticComponentPool::Make() {
    Component& instance = _factory->Create(_type);
    auto& indexer = instance.Owner().AddComponent<ComponentPoolIndexer>();
    indexer._instance = instance;
    return indexer;
}

ComponentPoolIndexer& StaticComponentPool::TakeOrMake() {
    while (!_inactiveInstances.empty()) {
        ComponentPoolIndexer* last = _inactiveInstances.back().Get();
        _inactiveInstances.pop_back();
        if (last) {  // The scene owns the objects, and may have destroyed this one.
            return *last;
        }
    }
    return Make();
}

void StaticComponentPool::GiveBack(ComponentPoolIndexer& indexer) {
    ++indexer._timesGivenBack;
    indexer.Owner().SetActive(false);

    const int index = indexer._index;
    if (const Ref<ComponentPoolIndexer>& moved = _activeInstances.at(index) = _activeInstances.back()) {
        moved->_index = index;
    }
    _activeInstances.pop_back();
    indexer._index = -1;
    _inactiveInstances.emplace_back(indexer);
    _destroyer->Destroy(indexer.Instance());
}

}  // namespace Zorvane
