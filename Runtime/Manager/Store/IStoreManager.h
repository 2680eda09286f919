#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Core/Task.h"
#include "Runtime/Manager/Store/IStoreItem.h"

namespace Zorvane {

struct StoreManagerObserver {
    /// Comes after the item's own observers have been told.
    std::function<void(IStoreItem& item, int balance, int delta)> OnItemBalanceChanged;
};

/// The one holder of quantities: coins, hammers, hearts, owned things and upgrade levels are all its balances.
class IStoreManager : public IObserverManager<StoreManagerObserver> {
public:
    virtual Engine::Task<> Initialize() = 0;

    /// Adds an item that another service made. Its id must be new.
    virtual void AddItem(std::shared_ptr<IStoreItem> item) = 0;

    /// Null for an unknown id.
    virtual std::shared_ptr<IStoreItem> GetItem(const std::string& id) const = 0;

    /// All that one unit yields: the item itself, its gains, their gains and so on. Empty for an unknown id.
    virtual ItemBundles GetAllGains(const std::string& id) const = 0;

    /// All that one unit costs: each direct cost, followed by that one's own costs. Empty for an unknown id.
    virtual ItemBundles GetAllCosts(const std::string& id) const = 0;

    /// Pays all the costs and receives all the gains, or fails and changes nothing. `placement` tells analytics where.
    virtual Result<> Purchase(const std::string& id, int amount, const std::string& placement) = 0;
    virtual Result<> CanPurchase(const std::string& id) const = 0;

    virtual int GetBalance(const std::string& id) const = 0;

    /// Adds a signed amount and saves. A balance may go below zero, and stops at the ends of `int`. An unknown id is
    /// ignored.
    virtual void AddBalance(const std::string& id, int amount) = 0;
};

namespace StoreManagerExtensions {

/// Throws for an unknown id, as do the cost and gain lookups below.
std::shared_ptr<IStoreItem> GetItemInternal(const IStoreManager& manager, const std::string& id);

/// The placement is the item's id unless one is given.
Result<> Purchase(IStoreManager& manager, const std::string& id, int amount);
Result<> Purchase(IStoreManager& manager, const std::string& id, const std::optional<std::string>& placement = {});

void SetBalance(IStoreManager& manager, const std::string& id, int balance);

/// False, and no change, when the balance does not cover the amount.
bool TryRemoveBalance(IStoreManager& manager, const std::string& id, int amount);

/// The direct costs and gains.
ItemBundles GetCosts(const IStoreManager& manager, const std::string& id);
ItemBundles GetGains(const IStoreManager& manager, const std::string& id);

/// One of the expanded costs and gains.
int GetCost(const IStoreManager& manager, const std::string& id, const std::string& costId);
int GetGain(const IStoreManager& manager, const std::string& id, const std::string& gainId);

}  // namespace StoreManagerExtensions
}  // namespace Zorvane
