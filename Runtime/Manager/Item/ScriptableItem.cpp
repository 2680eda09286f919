/*
 * Describes item assets to the engine and provides the shared check that an item reference is set.
 */
#include "Runtime/Manager/Item/ScriptableItem.h"

#include <stdexcept>

#include "Engine/Content/Codec.h"
#include "Runtime/Manager/Common/ConfigChecks.h"

using namespace Engine;

namespace Zorvane {

void ScriptableItem::Describe(TypeBuilder<ScriptableItem>& type) {
    type.Base<Asset, IItem>();
}

const ScriptableItem& RequireItem(const std::shared_ptr<ScriptableItem>& item) {
    // Bundles and icon tables read ids through this, so an empty reference throws instead of being
    // dereferenced.
    if (!item) {
        throw std::logic_error("Missing item");
    }
    return *item;
}

void ScriptableItemImpl::Describe(TypeBuilder<ScriptableItemImpl>& type) {
    type.Base<ScriptableItem>()
        .Field("_id", &ScriptableItemImpl::_id)
        .Field("_name", &ScriptableItemImpl::_name)
        .Field("_description", &ScriptableItemImpl::_description)
        .Validate(&ScriptableItemImpl::Validate);
}

void ScriptableItemImpl::Validate() const {
    // Only the id is checked; name and description may stay empty.
    Internal::RequireField(_id, "_id");
}

}  // namespace Zorvane
