/*
 * Creates components by copying a prefab, and can wrap any factory so that its new objects are
 * placed under a given node.
 */
#include "Runtime/Manager/Pool/ComponentFactories.h"

#include <stdexcept>

#include "Engine/Core/Log.h"

using namespace Engine;

namespace Zorvane {

Component& PrefabComponentFactory::Create(const Type& type) {
    // Types are compared by address, so only the template's exact type matches; asking for one of
    // its base types is logged too.
    if (const Type& own = _prefab->GetType(); &type != &own) {
        Log::Write(LogLevel::Exception,
                   fmt::format("Invalid type: expected ${} found {})", own.FullName(), type.FullName()));
    }
    return Instantiate(*_prefab);
}

Component& Internal::ViewComponentFactory::Create(const Type& type) {
    SceneObject& view = *_view;
    Component& instance = _factory->Create(type);
    // Moves the owning object and not just the component, so everything else on that object comes
    // along.
    instance.Owner().SetParent(&view, false);
    return instance;
}

std::shared_ptr<IComponentFactory> FactoryExtensions::AddView(std::shared_ptr<IComponentFactory> factory,
                                                              SceneObject& view) {
    return std::make_shared<Internal::ViewComponentFactory>(std::move(factory), view);
}

}  // namespace Zorvane
