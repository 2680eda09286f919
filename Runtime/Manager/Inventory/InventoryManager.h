/*
 * Declares the inventory service, which leaves ownership to the store and keeps only the equipped
 * choice itself. Items are looked up by id, and the equipped map holds ids rather than pointers,
 * so each equipped lookup goes through the item table.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Runtime/Manager/Data/IDataManager.h"
#include "Runtime/Manager/Inventory/IInventoryManager.h"
#include "Runtime/Manager/Inventory/InventoryManagerConfig.h"

namespace Zorvane {

/// Adds its items to the store at start-up, and saves what is equipped.
class InventoryManager final : public ObserverManager<InventoryManagerObserver, IInventoryManager>,
                               public std::enable_shared_from_this<InventoryManager> {
public:
    InventoryManager(std::shared_ptr<IDataManager> dataManager, std::shared_ptr<IStoreManager> storeManager,
                     const IInventoryManagerConfig& config);

    Engine::Task<> Initialize() override;
    std::shared_ptr<IInventoryItem> GetItem(const std::string& id) const override;
    std::shared_ptr<IInventoryItem> GetEquippedItem(const std::string& category) const override;
    // Ownership is a positive store balance: 0 means not owned, 1 or more means owned.
    bool IsOwned(const std::string& id) const override { return _storeManager->GetBalance(id) > 0; }
    Result<> Equip(const std::string& id) override;
    Result<> Purchase(const std::string& id) override;

private:
    using IdsByCategory = std::map<std::string, std::string>;

    struct Data {
        static void Describe(Engine::TypeBuilder<Data>& type);

        // Keyed by category, so equipping an item replaces the previous one of that category.
        // Empty until loaded.
        std::optional<IdsByCategory> equippedItems;
    };

    Engine::Task<> Start();
    void AnnounceEquippedChanged(IInventoryItem& item);

    std::shared_ptr<IDataManager> _dataManager;
    std::shared_ptr<IStoreManager> _storeManager;
    IdsByCategory _defaultEquippedItems;
    std::map<std::string, std::shared_ptr<IInventoryItem>> _items;
    // Empty until the first call of Initialize.
    std::optional<Engine::Task<>> _initializer;
    Data _data;
};

}  // namespace Zorvane
