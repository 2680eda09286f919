/*
 * Creates a component type from a prefab that has it. Create asks PrefabFor, which scans the list
 * in order and remembers the matching prefab component for each type, so later requests skip the
 * scan.
 */
#include "Runtime/Manager/Entity/EntityFactory.h"

#include <stdexcept>

#include "Runtime/Core/TemplateList.h"

using namespace Engine;

namespace Zorvane {

void EntityFactory::Describe(TypeBuilder<EntityFactory>& type) {
    type.Base<Asset, IComponentFactory>().Field("_prefabs", &EntityFactory::_prefabs);
}

Component& EntityFactory::Create(const Type& type) {
    return Instantiate(PrefabFor(type));
}

void EntityFactory::SortItems() {
    Internal::SortTemplates(_prefabs);
}

Component& EntityFactory::PrefabFor(const Type& type) {
    if (const auto cached = _cachedPrefabs.find(&type); cached != _cachedPrefabs.end()) {
        return *cached->second;
    }
    for (const Ref<Entity>& prefab : _prefabs) {
        if (Component* match = prefab->GetEntityComponent(type)) {
            // Only matches are remembered, so a type that failed is searched for again at its next
            // request.
            _cachedPrefabs.emplace(&type, match);
            return *match;
        }
    }
    throw std::invalid_argument("Cannot find prefab for type " + type.FullName());
}

}  // namespace Zorvane
