/*
 * Keeps a stack of canvases whose top is the current one, and creates the persistent canvas from a
 * template in its constructor. The stack starts out empty, so a canvas has to be pushed before the
 * current one is read or popped. The persistent canvas is not stored here: it is looked up through
 * its component at each call.
 */
#include "Runtime/Manager/Canvas/CanvasManager.h"

#include <stdexcept>

#include "Runtime/Manager/Canvas/StaticCanvas.h"

using namespace Engine;

namespace Zorvane {

void CanvasManager::Describe(TypeBuilder<CanvasManager>& type) {
    type.Base<ICanvasManager>();
}

CanvasManager::CanvasManager(Vector2 staticCanvasSize) {
    Instantiate(Resources::LoadTemplate("ZV/Prefabs/Auxiliary/StaticCanvas"))
        .RequireComponent<Zorvane::StaticCanvas>()
        .SetSize(staticCanvasSize.x, staticCanvasSize.y);
}

Canvas& CanvasManager::StaticCanvas() const {
    // The method returns a reference, so a null has to become an exception here.
    Canvas* canvas = Zorvane::StaticCanvas::Canvas();
    if (!canvas) {
        throw std::logic_error("The persistent canvas is gone");
    }
    return *canvas;
}

Canvas& CanvasManager::CurrentCanvas() const {
    RequireItems();
    return *_items.back();
}

void CanvasManager::PopCanvas() {
    RequireItems();
    _items.pop_back();
}

void CanvasManager::RequireItems() const {
    if (_items.empty()) {
        throw std::logic_error("The canvas stack is empty");
    }
}

namespace Internal {

void ScriptableCanvasManagerConfig::Describe(TypeBuilder<ScriptableCanvasManagerConfig>& type) {
    type.Base<ScriptableServiceConfig>().Field("_staticCanvasSize", &ScriptableCanvasManagerConfig::_staticCanvasSize);
}

std::unique_ptr<IServiceInitializer> ScriptableCanvasManagerConfig::CreateInitializer(const Services&) {
    // Builds the manager, and with it the persistent canvas, as soon as the initializer is asked
    // for.
    return std::make_unique<ServiceInitializer>(std::make_shared<CanvasManager>(_staticCanvasSize));
}

}  // namespace Internal
}  // namespace Zorvane
