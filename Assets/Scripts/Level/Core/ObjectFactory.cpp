/*
 * Looks up templates by key in a list that designers fill, and offers itself through the service
 * locator. Validation numbers the entries and reports keys that clash; it only logs, so a clashing
 * list still loads.
 */
#include "Assets/Scripts/Level/Core/ObjectFactory.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Scene/Component.h"
#include "Runtime/Core/ServiceLocator.h"

using namespace Engine;
using Zorvane::ServiceLocator;

void ObjectFactory::ObjectInfo::Describe(TypeBuilder<ObjectInfo>& type) {
    type.Field("key", &ObjectInfo::key).Field("template", &ObjectInfo::objectTemplate);
}

void ObjectFactory::Describe(TypeBuilder<ObjectFactory>& type) {
    type.Base<Asset, App::IObjectFactory>()
        .Field("_objectInfos", &ObjectFactory::_objectInfos)
        .Validate(&ObjectFactory::CheckEntries);
}

Ref<SceneObject> ObjectFactory::Get(std::string_view key) const {
    // With a repeated key the earliest entry wins.
    const auto found = std::ranges::find(_objectInfos, key, &ObjectInfo::key);
    if (found == _objectInfos.end()) {
        Log::Error("{} not found!", key);
        return nullptr;
    }
    return found->objectTemplate;
}

void ObjectFactory::Provide() {
    ServiceLocator::Instance().Provide(*this);
}

void ObjectFactory::UpdateKey() {
    for (ObjectInfo& info : _objectInfos) {
        // Every entry needs its template set by now, since the name is read through it.
        info.key = info.objectTemplate->Name();
    }
}

void ObjectFactory::OnEnabled() {
    // Merely enabling the asset must not displace a factory that is already registered; `Provide`
    // does so on purpose.
    if (!ServiceLocator::Instance().TryResolve<ObjectFactory>()) {
        Provide();
    }
}

void ObjectFactory::CheckEntries() {
    for (int index = 0; ObjectInfo & info : _objectInfos) {
        info.index = index++;
    }
    for (const ObjectInfo& info : _objectInfos) {
        for (const ObjectInfo& other : _objectInfos) {
            // An entry never clashes with itself, and equal keys for the same template are
            // accepted. A clash between entries 0 and 3 is logged twice, once from each side.
            if (other.key == info.key && other.objectTemplate != info.objectTemplate) {
                Log::Error("Object index {0} duplicate key [{1}] with {2}", info.index, info.key, other.index);
            }
        }
    }
}
