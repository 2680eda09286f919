/*
 * Describes the inventory definitions to the type system: a shared base, and a concrete one with
 * its fields and validation.
 */
#include "Runtime/Manager/Inventory/InventoryItemConfig.h"

#include "Runtime/Manager/Common/ConfigChecks.h"

using namespace Engine;

namespace Zorvane {

void ScriptableInventoryItemConfig::Describe(TypeBuilder<ScriptableInventoryItemConfig>& type) {
    // The class stands before the interface because `TypeTreeCache` takes the first base as the
    // parent class.
    type.Base<ScriptableStoreItemConfig, IInventoryItemConfig>();
}

void ScriptableInventoryItemConfigImpl::Describe(TypeBuilder<ScriptableInventoryItemConfigImpl>& type) {
    type.Base<ScriptableInventoryItemConfig>()
        .Field("_id", &ScriptableInventoryItemConfigImpl::_id)
        .Field("_category", &ScriptableInventoryItemConfigImpl::_category)
        .Field("_name", &ScriptableInventoryItemConfigImpl::_name)
        .Field("_description", &ScriptableInventoryItemConfigImpl::_description)
        .Field("_cost", &ScriptableInventoryItemConfigImpl::_cost)
        .Validate(&ScriptableInventoryItemConfigImpl::Validate);
}

// `_description` and `_cost` are left out because both may be missing: without a cost, `Costs` is
// empty and the item is free.
void ScriptableInventoryItemConfigImpl::Validate() const {
    Internal::RequireField(_id, "_id");
    Internal::RequireField(_category, "_category");
    Internal::RequireField(_name, "_name");
}

}  // namespace Zorvane
