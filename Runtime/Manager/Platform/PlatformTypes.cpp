/*
 * Makes BuildInfoView known to the engine's type system.
 */
#include "Runtime/Manager/Platform/PlatformTypes.h"

#include "Runtime/Manager/Platform/BuildInfoView.h"

namespace Zorvane {

void RegisterPlatformTypes() {
    Engine::Type::Register<BuildInfoView>();
}

}  // namespace Zorvane
