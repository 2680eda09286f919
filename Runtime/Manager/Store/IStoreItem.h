#pragma once

#include <functional>
#include <string>

#include "Runtime/Core/ObserverManager.h"
#include "Runtime/Core/Result.h"
#include "Runtime/Manager/Item/IItem.h"
#include "Runtime/Manager/Item/IItemBundle.h"

namespace Zorvane {

struct StoreItemObserver {
    std::function<void(int balance, int delta)> OnBalanceChanged;
};

/// An item whose balance the store holds. It is good for as long as its store lives.
class IStoreItem : public IItem, public IObserverManager<StoreItemObserver> {
public:
    /// What one unit costs and yields directly.
    virtual ItemBundles Costs() const = 0;
    virtual ItemBundles Gains() const = 0;

    virtual int Balance() const = 0;
    virtual Result<> Purchase() = 0;

    /// As the store expands them.
    virtual ItemBundles GetAllCosts() const = 0;
    virtual ItemBundles GetAllGains() const = 0;
};

namespace StoreItemExtensions {

/// The amount of the first expanded cost or gain with that id. Throws when there is none.
int GetCost(const IStoreItem& item, const std::string& costId);
int GetGain(const IStoreItem& item, const std::string& gainId);

}  // namespace StoreItemExtensions
}  // namespace Zorvane
