/*
 * Lets several factories act as one: the first in the list to return a view wins, so the order of
 * the list is a priority.
 */
#include "Runtime/Manager/ItemView/ItemViewFactory.h"

#include "Engine/Content/Codec.h"

using namespace Engine;

namespace Zorvane {

void ScriptableItemViewFactory::Describe(TypeBuilder<ScriptableItemViewFactory>& type) {
    type.Base<Asset, IItemViewFactory>();
}

void ScriptableMultiItemViewFactory::Describe(TypeBuilder<ScriptableMultiItemViewFactory>& type) {
    type.Base<ScriptableItemViewFactory>().Field("_itemViewFactories",
                                                 &ScriptableMultiItemViewFactory::_itemViewFactories);
}

IItemViewFactory::Created ScriptableMultiItemViewFactory::Create(const std::string& id, SceneObject& parent,
                                                                 const IServiceLocator& serviceLocator) const {
    for (const auto& factory : _itemViewFactories) {
        // A null entry counts as a factory that made nothing. If two factories both know an id,
        // the later one is not asked, and so creates no stray object under the parent.
        if (Created created = factory ? factory->Create(id, parent, serviceLocator) : Created(); created.view) {
            return created;
        }
    }
    return {};
}

}  // namespace Zorvane
