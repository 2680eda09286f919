/*
 * Presents one inventory definition as a store item whose ownership, equipping and purchase go
 * through the inventory.
 */
#pragma once

#include <memory>
#include <string>

#include "Runtime/Manager/Inventory/IInventoryManager.h"
#include "Runtime/Manager/Inventory/InventoryItemConfig.h"

namespace Zorvane {

/// Holds no state of its own: it asks the inventory.
class InventoryItem final : public ExtendedStoreItem<InventoryItemObserver, IInventoryItem> {
public:
    InventoryItem(const std::shared_ptr<const IInventoryItemConfig>& config, IInventoryManager& inventoryManager,
                  IStoreManager& storeManager)
        : ExtendedStoreItem(config, storeManager), _config(config), _inventoryManager(inventoryManager) {}

    std::string Category() const override { return _config->Category(); }
    bool IsOwned() const override { return _inventoryManager.IsOwned(Id()); }
    // Compares addresses, so it is true only for the very object that the inventory answers for
    // this category. With nothing equipped, the null matches no item.
    bool IsEquipped() const override { return _inventoryManager.GetEquippedItem(Category()).get() == this; }
    Result<> Equip() override { return _inventoryManager.Equip(Id()); }
    int Balance() const override { return IsOwned() ? 1 : 0; }
    Result<> Purchase() override { return _inventoryManager.Purchase(Id()); }

private:
    std::shared_ptr<const IInventoryItemConfig> _config;
    // Held by reference, so the inventory must outlive its items.
    IInventoryManager& _inventoryManager;
};

}  // namespace Zorvane
