/*
 * Draws the icon and amount of a store item, and for a pack also its price. The pack's Redraw runs
 * the ad view's first and then adds the cost. Both leave their fields untouched until there is a
 * Config, because the icons are looked up in it.
 */
#include "Runtime/Manager/ItemView/StoreItemPackView.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string>

using namespace Engine;

namespace Zorvane {
namespace {

// Returns a copy, which stays valid even when the list passed in was a temporary. An empty list
// throws, and the message names the item and the kind that is lacking.
ItemBundle First(const ItemBundles& bundles, const IItem& item, std::string_view kind) {
    if (bundles.empty()) {
        throw std::invalid_argument(fmt::format("The item {} has no {} to show", item.Id(), kind));
    }
    return bundles.front();
}

}  // namespace

void StoreItemAdView::Describe(TypeBuilder<StoreItemAdView>& type) {
    type.Base<AbstractItemView>()
        .Field("_buyButton", &StoreItemAdView::_buyButton)
        .Field("_gainText", &StoreItemAdView::_gainText)
        .Field("_gainIcon", &StoreItemAdView::_gainIcon);
}

void StoreItemAdView::Initialize() {
    Bind(_buyButton, &IStoreItemViewObserver::OnBuyPressed);
}

void StoreItemAdView::Redraw(IStoreItem& model) {
    if (Config()) {
        _gainIcon->SetSprite(Config()->FindIcon(model.Id()));
        _gainText->SetText(std::to_string(First(model.Gains(), model, "gain").Amount()));
    }
}

void StoreItemPackView::Describe(TypeBuilder<StoreItemPackView>& type) {
    type.Base<StoreItemAdView>()
        .Field("_costText", &StoreItemPackView::_costText)
        .Field("_costIcon", &StoreItemPackView::_costIcon);
}

void StoreItemPackView::Redraw(IStoreItem& model) {
    StoreItemAdView::Redraw(model);
    if (Config()) {
        // An item without costs throws here, after the gain has been drawn.
        const ItemBundle cost = First(model.GetAllCosts(), model, "cost");
        // Looks up the icon by the id of what is paid, whereas the gain icon above uses the store
        // item's own id.
        _costIcon->SetSprite(Config()->FindIcon(cost.Id()));
        _costText->SetText(std::to_string(cost.Amount()));
    }
}

}  // namespace Zorvane
