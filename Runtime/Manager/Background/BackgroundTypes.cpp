/*
 * Registers the overlay's marker component with the engine's type registry.
 */
#include "Runtime/Manager/Background/BackgroundTypes.h"

#include "Runtime/Manager/Background/BackgroundManager.h"

namespace Zorvane {

void RegisterBackgroundTypes() {
    Engine::Type::Register<BlockDialog>();
}

}  // namespace Zorvane
