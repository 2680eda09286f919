/*
 * Registers the two concrete definition types of the store with the engine.
 */
#include "Runtime/Manager/Store/StoreTypes.h"

#include "Runtime/Manager/Store/StoreManagerConfig.h"

namespace Zorvane {

void RegisterStoreTypes() {
    Engine::Type::Register<ScriptableStoreItemConfigImpl, ScriptableStoreManagerConfig>();
}

}  // namespace Zorvane
