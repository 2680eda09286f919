/*
 * Declares a card whose layers and buttons are references that Describe exposes by field name for
 * a template to fill in.
 */
#pragma once

#include "Runtime/Manager/Inventory/IInventoryManager.h"
#include "Runtime/Manager/Inventory/InventoryItemConfig.h"
#include "Runtime/Manager/ItemView/ItemCardView.h"

namespace Zorvane {

/// Shows an inventory item on one of three layers: for sale, owned, or equipped.
class InventoryItemView final : public ItemCardView<IInventoryItem, IInventoryItemViewObserver, IInventoryItemView,
                                                    ScriptableInventoryItemConfig> {
public:
    static void Describe(Engine::TypeBuilder<InventoryItemView>& type);

private:
    void Initialize() override;
    void UpdateModel(IInventoryItem& model, IObserverHandle& handle) override;
    void ShowState(const IInventoryItem& model) override;

    // ShowState uses the three layers and the equip button without a null check, so a template
    // must set all four. Of the two unequal cases, this layer is for an item both owned and
    // equipped.
    Engine::Ref<Engine::SceneObject> _equippedLayer;
    Engine::Ref<Engine::SceneObject> _unequippedLayer;
    Engine::Ref<Engine::SceneObject> _buyLayer;
    Engine::Ref<Engine::Button> _equipButton;
    Engine::Ref<Engine::Button> _buyButton;
};

}  // namespace Zorvane
