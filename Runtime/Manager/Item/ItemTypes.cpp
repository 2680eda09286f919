/*
 * Registers the concrete item, bundle, icon table and view configuration types with the engine in
 * one call. The abstract bases are not listed; the concrete types name them in their own Describe.
 */
#include "Runtime/Manager/Item/ItemTypes.h"

#include "Runtime/Manager/Item/ItemIconConfig.h"
#include "Runtime/Manager/Item/ItemViewConfig.h"
#include "Runtime/Manager/Item/ScriptableItemBundle.h"
#include "Runtime/Manager/Item/SerializableItemBundle.h"

namespace Zorvane {

void RegisterItemTypes() {
    Engine::Type::Register<ScriptableItemImpl, ScriptableItemBundleImpl, Internal::SerializableItemBundle,
                           ScriptableItemIconConfigImpl, ScriptableMultiItemIconConfig,
                           ScriptableItemIconPackConfigImpl, ScriptableItemViewConfigImpl>();
}

}  // namespace Zorvane
