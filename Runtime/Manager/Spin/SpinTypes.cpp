/*
 * Registers the spin configuration type with the engine's type registry.
 */
#include "Runtime/Manager/Spin/SpinTypes.h"

#include "Runtime/Manager/Spin/SpinManagerConfig.h"

namespace Zorvane {

void RegisterSpinTypes() {
    Engine::Type::Register<ScriptableSpinManagerConfig>();
}

}  // namespace Zorvane
