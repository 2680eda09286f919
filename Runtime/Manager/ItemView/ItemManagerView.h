#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Runtime/Manager/ItemView/ItemEvent.h"
#include "Runtime/Manager/ItemView/ItemViewFactory.h"

namespace Zorvane {

/// A list of items: it makes a view for each under its own object, and raises their buttons as its own events.
class ItemManagerView final : public Engine::Component, public IItemManagerViewObserver {
public:
    static void Describe(Engine::TypeBuilder<ItemManagerView>& type);

    /// Replaces the views. An item for which the factory makes none is logged and left out.
    void UpdateDisplay();

    /// Comes before `OnStoreItemBuyPressed`.
    ItemEvent<IItem>& OnItemPressed() { return _onItemPressed; }
    ItemEvent<IStoreItem>& OnStoreItemBuyPressed() { return _onStoreItemBuyPressed; }
    ItemEvent<IStoreItem>& OnStoreItemSelected() { return _onStoreItemSelected; }
    ItemEvent<IInventoryItem>& OnInventoryItemEquipPressed() { return _onInventoryItemEquipPressed; }
    ItemEvent<IUpgradeItem>& OnUpgradeItemUpgradePressed() { return _onUpgradeItemUpgradePressed; }

    void OnBuyPressed(IStoreItem& item) override;
    void OnSelected(IStoreItem& item) override { _onStoreItemSelected.Raise(&item); }
    void OnEquipPressed(IInventoryItem& item) override { _onInventoryItemEquipPressed.Raise(&item); }
    void OnUpgradePressed(IUpgradeItem& item) override { _onUpgradeItemUpgradePressed.Raise(&item); }

private:
    void OnCreated() override { UpdateDisplay(); }
    void OnDestroyed() override { _handle.Dispose(); }

    std::shared_ptr<ScriptableItemViewFactory> _factory;
    std::vector<std::shared_ptr<ScriptableItem>> _items;
    ItemEvent<IItem> _onItemPressed;
    ItemEvent<IStoreItem> _onStoreItemBuyPressed;
    ItemEvent<IStoreItem> _onStoreItemSelected;
    ItemEvent<IInventoryItem> _onInventoryItemEquipPressed;
    ItemEvent<IUpgradeItem> _onUpgradeItemUpgradePressed;

    ObserverHandle _handle;
    std::vector<std::function<void()>> _destroyers;
};

}  // namespace Zorvane
