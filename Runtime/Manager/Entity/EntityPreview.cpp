/*
 * Builds a separate world for a preview: a marked child object holds the registry, the registry
 * holds the world, and the world's pool creates from the given factory.
 */
#include "Runtime/Manager/Entity/EntityPreview.h"

#include "Runtime/Manager/Entity/EntityManager.h"
#include "Runtime/Manager/Pool/ComponentFactories.h"

using namespace Engine;

namespace Zorvane {

IServiceLocator& PreviewMarker::Replace(SceneObject& parent, Vector3 offset, std::shared_ptr<EntityFactory> factory) {
    for (SceneObject* child : parent.Children()) {
        if (child->GetComponent<PreviewMarker>()) {
            // Children without the marker stay, whatever their name.
            child->Destroy();
        }
    }
    SceneObject& view = SceneObject::Create("Preview", &parent);
    view.SetLocalPosition(offset);
    IServiceLocator& registry = view.AddComponent<PreviewMarker>()._serviceLocator;
    const auto pool = std::make_shared<PoolManager>(FactoryExtensions::AddView(std::move(factory), view));
    registry.Provide(std::make_shared<EntityManager>(registry, pool, 0, 0));
    // The reference is good until the marker is destroyed, as by the next Replace.
    return registry;
}

}  // namespace Zorvane
