/*
 * Puts together item definitions made in code and tells the type system which fields a definition
 * asset has and how it is checked.
 */
#include "Runtime/Manager/Store/StoreItemConfig.h"

#include <stdexcept>

#include "Runtime/Manager/Common/ConfigChecks.h"

using namespace Engine;

namespace Zorvane {

// Serves both AddCost and AddGain, and appends without merging, so a repeated id stays as separate
// entries. Only an item that names itself is refused here; a longer cycle, such as a to b to a, is
// met when StoreManager::Expand walks the lists.
StoreItemConfig& StoreItemConfig::Add(ItemBundles& bundles, const std::string& id, int amount) {
    if (id == _id) {
        throw std::invalid_argument("Cannot reference the same store item ID");
    }
    bundles.emplace_back(id, amount);
    return *this;
}

void ScriptableStoreItemConfig::Describe(TypeBuilder<ScriptableStoreItemConfig>& type) {
    type.Base<ScriptableItem, IStoreItemConfig>();
}

void ScriptableStoreItemConfigImpl::Describe(TypeBuilder<ScriptableStoreItemConfigImpl>& type) {
    type.Base<ScriptableStoreItemConfig>()
        .Field("_id", &ScriptableStoreItemConfigImpl::_id)
        .Field("_name", &ScriptableStoreItemConfigImpl::_name)
        .Field("_description", &ScriptableStoreItemConfigImpl::_description)
        .Field("_costs", &ScriptableStoreItemConfigImpl::_costs)
        .Field("_gains", &ScriptableStoreItemConfigImpl::_gains)
        .Validate(&ScriptableStoreItemConfigImpl::Validate);
}

void ScriptableStoreItemConfigImpl::Validate() const {
    // Bundles and balances refer to items by id, so this is the one field that has to be filled.
    Internal::RequireField(_id, "_id");
}

}  // namespace Zorvane
