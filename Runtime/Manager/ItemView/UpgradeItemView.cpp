/*
 * Shows either the upgrade layer or the maximum layer, along with the cost, and redraws them
 * through ShowState when the level changes.
 */
#include "Runtime/Manager/ItemView/UpgradeItemView.h"

using namespace Engine;

namespace Zorvane {

void UpgradeItemView::Describe(TypeBuilder<UpgradeItemView>& type) {
    type.Base<ItemCardView>()
        .Field("_maxLayer", &UpgradeItemView::_maxLayer)
        .Field("_upgradeLayer", &UpgradeItemView::_upgradeLayer)
        .Field("_upgradeButton", &UpgradeItemView::_upgradeButton);
}

void UpgradeItemView::Initialize() {
    Bind(_upgradeButton, &IUpgradeItemViewObserver::OnUpgradePressed);
}

void UpgradeItemView::UpdateModel(IUpgradeItem& model, IObserverHandle& handle) {
    // The callback keeps a reference to the model, which must therefore outlive the registration.
    handle.AddObserver<UpgradeItemObserver>(model, {.OnLevelChanged = [this, &model] { ShowState(model); }});
}

void UpgradeItemView::ShowState(const IUpgradeItem& model) {
    // A level above the maximum, such as 6 of 5, also counts as maxed.
    const bool isMaxed = model.Level() >= model.MaxLevel();
    _upgradeLayer->SetActive(!isMaxed);
    _maxLayer->SetActive(isMaxed);
    // Runs in the maxed state too, where an empty cost list gives "0".
    ShowCost(model, "0");
}

}  // namespace Zorvane
