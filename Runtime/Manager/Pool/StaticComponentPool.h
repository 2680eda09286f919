#pragma once

#include <cstdint>
#include <vector>

#include "Runtime/Core/Lifeline.h"
#include "Runtime/Manager/Pool/IObjectPool.h"

namespace Zorvane {

/// What a pool knows about one of its objects; it adds this to each that it makes.
class ComponentPoolIndexer final : public Engine::Component {
public:
    Engine::Component& Instance() const { return *_instance; }

    /// Its place among the objects on loan; -1 while it waits in the pool.
    int Index() const { return _index; }

private:
    friend class StaticComponentPool;

    Engine::Ref<Engine::Component> _instance;
    int _index = -1;                    ///< Its place among the objects on loan; -1 while it waits in the pool.
    std::uint64_t _timesGivenBack = 0;  ///< Tells the current loan from earlier ones.
};

/// Keeps given-back objects of one type switched off, and lends out the one given back last first.
class StaticComponentPool final : public Internal::IStaticComponentPool {
public:
    /// Makes `reservedCount` objects at once.
    StaticComponentPool(const Engine::Type& type, std::shared_ptr<IComponentFactory> factory,
                        std::shared_ptr<IComponentDestroyer> destroyer, int reservedCount);

    Pooled<Engine::Component> Create() override;

private:
    ComponentPoolIndexer& Make();
    ComponentPoolIndexer& TakeOrMake();
    void GiveBack(ComponentPoolIndexer& indexer);

    const Engine::Type& _type;
    std::shared_ptr<IComponentFactory> _factory;
    std::shared_ptr<IComponentDestroyer> _destroyer;
    std::vector<Engine::Ref<ComponentPoolIndexer>> _activeInstances;
    std::vector<Engine::Ref<ComponentPoolIndexer>> _inactiveInstances;
    Lifeline<StaticComponentPool> _self{*this};
};

}  // namespace Zorvane
