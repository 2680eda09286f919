/*
 * Gives views their icons from a single icon table, turning a missing icon into an exception.
 */
#include "Runtime/Manager/Item/ItemViewConfig.h"

#include <stdexcept>

#include "Engine/Content/Codec.h"

using namespace Engine;

namespace Zorvane {

void ScriptableItemViewConfig::Describe(TypeBuilder<ScriptableItemViewConfig>& type) {
    type.Base<Asset, IItemViewConfig>();
}

void ScriptableItemViewConfigImpl::Describe(TypeBuilder<ScriptableItemViewConfigImpl>& type) {
    type.Base<ScriptableItemViewConfig>().Field("_itemIconConfig", &ScriptableItemViewConfigImpl::_itemIconConfig);
}

std::shared_ptr<Sprite> ScriptableItemViewConfigImpl::FindIcon(const std::string& id) const {
    // An unset table and an id without a sprite end the same way, in std::out_of_range, so callers
    // can use the result without a null check.
    auto icon = _itemIconConfig ? _itemIconConfig->FindIcon(id) : nullptr;
    if (!icon) {
        throw std::out_of_range("Cannot find icon for id: " + id);
    }
    return icon;
}

}  // namespace Zorvane
