/*
 * Registers the concrete inventory asset types with the engine's type system.
 */
#include "Runtime/Manager/Inventory/InventoryTypes.h"

#include "Runtime/Manager/Inventory/InventoryManagerConfig.h"

namespace Zorvane {

void RegisterInventoryTypes() {
    Engine::Type::Register<ScriptableInventoryItemConfigImpl, ScriptableInventoryManagerConfigImpl>();
}

}  // namespace Zorvane
