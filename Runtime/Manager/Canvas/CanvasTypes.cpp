/*
 * Registers the persistent canvas component and the canvas slot's configuration asset with the
 * engine's type registry.
 */
#include "Runtime/Manager/Canvas/CanvasTypes.h"

#include "Runtime/Manager/Canvas/CanvasManager.h"
#include "Runtime/Manager/Canvas/StaticCanvas.h"

namespace Zorvane {

void RegisterCanvasTypes() {
    Engine::Type::Register<StaticCanvas, Internal::ScriptableCanvasManagerConfig>();
}

}  // namespace Zorvane
