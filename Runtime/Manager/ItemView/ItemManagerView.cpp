/*
 * Builds one view per listed item through the factory, observes it, and turns the calls it makes
 * back into events on this component. UpdateDisplay first removes what the previous call made, so
 * it can run again whenever the list should be rebuilt. The destroy functions and the observer
 * handle are the state carried from one run to the next.
 */
#include "Runtime/Manager/ItemView/ItemManagerView.h"

#include <utility>

#include "Engine/Core/Log.h"
#include "Runtime/Manager/Store/IStoreItem.h"

using namespace Engine;

namespace Zorvane {

void ItemManagerView::Describe(TypeBuilder<ItemManagerView>& type) {
    type.Base<Component, IItemManagerViewObserver>()
        .Field("_factory", &ItemManagerView::_factory)
        .Field("_items", &ItemManagerView::_items)
        .Field("_onItemPressed", &ItemManagerView::_onItemPressed)
        .Field("_onStoreItemBuyPressed", &ItemManagerView::_onStoreItemBuyPressed)
        .Field("_onStoreItemSelected", &ItemManagerView::_onStoreItemSelected)
        .Field("_onInventoryItemEquipPressed", &ItemManagerView::_onInventoryItemEquipPressed)
        .Field("_onUpgradeItemUpgradePressed", &ItemManagerView::_onUpgradeItemUpgradePressed);
}

void ItemManagerView::UpdateDisplay() {
    // The exchange empties the member before the first function runs, so none of them is kept for
    // a second call.
    for (const auto& destroy : std::exchange(_destroyers, {})) {
        destroy();
    }
    _handle.Dispose();
    // Tested after the cleanup, so without a factory the old views still go and the display stays
    // empty.
    if (!_factory) {
        return;
    }
    for (const auto& item : _items) {
        const std::string id = RequireItem(item).Id();
        auto [view, destroy] = _factory->Create(id, Owner(), ServiceLocator::Instance());
        if (!view) {
            Log::Error("No factory makes a view for the item {}", id);
            continue;
        }
        _destroyers.push_back(std::move(destroy));
        _handle.AddObserver(*view, Ref(*this).Lock());
    }
}

void ItemManagerView::OnBuyPressed(IStoreItem& item) {
    _onItemPressed.Raise(&item);
    _onStoreItemBuyPressed.Raise(&item);
}

}  // namespace Zorvane
