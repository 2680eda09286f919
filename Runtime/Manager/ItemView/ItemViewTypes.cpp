/*
 * Registers the concrete views and factories with the engine's type system; the abstract
 * ScriptableItemViewFactory and the templates ItemCardView and TemplateViewFactory are not in the
 * list themselves, but reach it as bases of the registered types.
 */
#include "Runtime/Manager/ItemView/ItemViewTypes.h"

#include "Runtime/Manager/ItemView/ItemManagerView.h"
#include "Runtime/Manager/ItemView/StoreItemBalanceView.h"
#include "Runtime/Manager/ItemView/TemplateViewFactories.h"

namespace Zorvane {

void RegisterItemViewTypes() {
    Engine::Type::Register<StoreItemBalanceView, StoreItemAdView, StoreItemPackView, InventoryItemView, UpgradeItemView,
                           ItemManagerView, ScriptableMultiItemViewFactory, ScriptableStoreItemAdFactory,
                           ScriptableStoreItemPackFactory, ScriptableInventoryItemFactory,
                           ScriptableUpgradeItemFactory>();
}

}  // namespace Zorvane
