/*
 * Describes the definition asset of an upgrade, whose stored fields are only the upgraded item and
 * the list of prices.
 */
#include "Runtime/Manager/Upgrade/UpgradeItemConfig.h"

#include "Runtime/Manager/Common/ConfigChecks.h"

using namespace Engine;

namespace Zorvane {

void ScriptableUpgradeItemConfig::Describe(TypeBuilder<ScriptableUpgradeItemConfig>& type) {
    type.Base<ScriptableStoreItemConfig, IUpgradeItemConfig>();
}

void ScriptableUpgradeItemConfigImpl::Describe(TypeBuilder<ScriptableUpgradeItemConfigImpl>& type) {
    type.Base<ScriptableUpgradeItemConfig>()
        .Field("_item", &ScriptableUpgradeItemConfigImpl::_item)
        .Field("_costs", &ScriptableUpgradeItemConfigImpl::_costs)
        .Validate(&ScriptableUpgradeItemConfigImpl::Validate);
}

void ScriptableUpgradeItemConfigImpl::Validate() const {
    // The id, name and description are all derived from this item. The prices may stay empty,
    // which makes the maximum level 0.
    Internal::RequireField(_item, "_item");
}

}  // namespace Zorvane
