#pragma once

#include <unordered_map>
#include <vector>

#include "Engine/Content/Asset.h"
#include "Runtime/Manager/Entity/Entity.h"
#include "Runtime/Manager/Pool/IObjectPool.h"

namespace Zorvane {

/// The templates of a world's entities. A type is made from the first template that has a component of it.
class EntityFactory final : public Engine::Asset, public IComponentFactory {
public:
    static void Describe(Engine::TypeBuilder<EntityFactory>& type);

    Engine::Component& Create(const Engine::Type& type) override;

    /// Orders the templates by name and drops repeats. Types that were asked for already keep their template.
    void SortItems();

private:
    Engine::Component& PrefabFor(const Engine::Type& type);

    std::vector<Engine::Ref<Entity>> _prefabs;
    std::unordered_map<const Engine::Type*, Engine::Ref<Engine::Component>> _cachedPrefabs;
};

}  // namespace Zorvane
