/*
 * Describes bundle assets, whose id is read through the referenced item on each call and whose
 * amount is their own.
 */
#include "Runtime/Manager/Item/ScriptableItemBundle.h"

#include "Engine/Content/Codec.h"

using namespace Engine;

namespace Zorvane {

void ScriptableItemBundle::Describe(TypeBuilder<ScriptableItemBundle>& type) {
    type.Base<Asset, IItemBundle>();
}

void ScriptableItemBundleImpl::Describe(TypeBuilder<ScriptableItemBundleImpl>& type) {
    type.Base<ScriptableItemBundle>()
        .Field("_item", &ScriptableItemBundleImpl::_item)
        .Field("_amount", &ScriptableItemBundleImpl::_amount);
}

}  // namespace Zorvane
