/*
 * Switches an inventory card between its three layers and forwards its two buttons to the view's
 * observers. The inherited Redraw fills in the icon and texts and ends in ShowState, which the
 * owned and equipped events also call, so a first draw and a later change go through the same
 * code.
 */
#include "Runtime/Manager/ItemView/InventoryItemView.h"

using namespace Engine;

namespace Zorvane {

void InventoryItemView::Describe(TypeBuilder<InventoryItemView>& type) {
    type.Base<ItemCardView>()
        .Field("_equippedLayer", &InventoryItemView::_equippedLayer)
        .Field("_unequippedLayer", &InventoryItemView::_unequippedLayer)
        .Field("_buyLayer", &InventoryItemView::_buyLayer)
        .Field("_equipButton", &InventoryItemView::_equipButton)
        .Field("_buyButton", &InventoryItemView::_buyButton);
}

void InventoryItemView::Initialize() {
    Bind(_equipButton, &IInventoryItemViewObserver::OnEquipPressed);
    Bind(_buyButton, &IInventoryItemViewObserver::OnBuyPressed);
}

void InventoryItemView::UpdateModel(IInventoryItem& model, IObserverHandle& handle) {
    // Captures the model by reference, so the model has to outlive the observer registered through
    // the handle.
    const auto show = [this, &model] { ShowState(model); };
    handle.AddObserver<InventoryItemObserver>(model, {.OnOwnedChanged = show, .OnEquippedChanged = show});
}

void InventoryItemView::ShowState(const IInventoryItem& model) {
    const bool owned = model.IsOwned();
    // Ownership decides first: an item that is not owned shows the buy layer alone, whatever
    // IsEquipped returns.
    _buyLayer->SetActive(!owned);
    _equippedLayer->SetActive(owned && model.IsEquipped());
    _unequippedLayer->SetActive(owned && !model.IsEquipped());
    _equipButton->SetInteractable(owned);
    ShowCost(model, "FREE");
}

}  // namespace Zorvane
