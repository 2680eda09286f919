#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Engine/Core/Task.h"
#include "Runtime/Manager/Store/ExtendedStoreItem.h"

namespace Zorvane {

struct InventoryItemObserver : StoreItemObserver {
    /// After every purchase through the inventory.
    std::function<void()> OnOwnedChanged;
    std::function<void()> OnEquippedChanged;
};

/// A store item that can be equipped. Its `Balance` is 1 or 0, whatever the store has counted.
class IInventoryItem : public IExtendedStoreItem<InventoryItemObserver> {
public:
    virtual std::string Category() const = 0;
    virtual bool IsOwned() const = 0;
    virtual bool IsEquipped() const = 0;
    virtual Result<> Equip() = 0;
};

struct InventoryManagerObserver {
    std::function<void(IInventoryItem& item)> OnItemOwnedChanged;
    /// For the item taken off, and then for the one put on.
    std::function<void(IInventoryItem& item)> OnItemEquippedChanged;
};

/// Skins, outfits and tools. The store knows which are owned; this remembers which one of each category is equipped.
class IInventoryManager : public IObserverManager<InventoryManagerObserver> {
public:
    virtual Engine::Task<> Initialize() = 0;

    /// Null when there is none.
    virtual std::shared_ptr<IInventoryItem> GetItem(const std::string& id) const = 0;
    virtual std::shared_ptr<IInventoryItem> GetEquippedItem(const std::string& category) const = 0;

    virtual bool IsOwned(const std::string& id) const = 0;
    virtual Result<> Equip(const std::string& id) = 0;

    /// An item that is owned already can be bought again.
    virtual Result<> Purchase(const std::string& id) = 0;
};

}  // namespace Zorvane
