/*
 * Implements the store helpers as free functions over the public interfaces, so they work with any
 * store implementation. Lookups by id go through GetItemInternal, which turns a null item into an
 * exception, and expanded costs and gains go through AmountOf. The balance helpers express their
 * changes as signed AddBalance calls.
 */
#include <algorithm>
#include <stdexcept>

#include "Runtime/Manager/Common/Saturate.h"
#include "Runtime/Manager/Store/IStoreManager.h"

namespace Zorvane {
namespace {

// Only the first match counts: for bundles of 5 coins, 2 gems and 3 coins, the amount for coins is
// 5, not 8.
int AmountOf(const ItemBundles& bundles, const std::string& id) {
    const auto found = std::ranges::find(bundles, id, &ItemBundle::Id);
    if (found == bundles.end()) {
        throw std::out_of_range("No bundle matches the item " + id);
    }
    return found->Amount();
}

}  // namespace

namespace StoreItemExtensions {

int GetCost(const IStoreItem& item, const std::string& costId) {
    return AmountOf(item.GetAllCosts(), costId);
}

int GetGain(const IStoreItem& item, const std::string& gainId) {
    return AmountOf(item.GetAllGains(), gainId);
}

}  // namespace StoreItemExtensions

namespace StoreManagerExtensions {

std::shared_ptr<IStoreItem> GetItemInternal(const IStoreManager& manager, const std::string& id) {
    auto item = manager.GetItem(id);
    if (!item) {
        throw std::invalid_argument("Invalid item: " + id);
    }
    return item;
}

Result<> Purchase(IStoreManager& manager, const std::string& id, int amount) {
    return manager.Purchase(id, amount, id);
}

Result<> Purchase(IStoreManager& manager, const std::string& id, const std::optional<std::string>& placement) {
    // Without a placement the id takes its place; an empty string that is passed in counts as
    // given and is kept.
    return manager.Purchase(id, 1, placement.value_or(id));
}

void SetBalance(IStoreManager& manager, const std::string& id, int balance) {
    // The way from one end of `int` to the other is too long for one change.
    std::int64_t difference = std::int64_t{balance} - manager.GetBalance(id);
    // From the lowest int to the highest the difference is 4294967295, which takes steps of
    // 2147483647, 2147483647 and 1. The body runs once even when the difference is 0.
    do {
        const int step = Internal::Saturate(difference);
        manager.AddBalance(id, step);
        difference -= step;
    } while (difference != 0);
}

bool TryRemoveBalance(IStoreManager& manager, const std::string& id, int amount) {
    // An exact match is enough: a balance of 5 covers an amount of 5 and leaves 0.
    if (manager.GetBalance(id) < amount) {
        return false;
    }
    // Widened before the sign flips, because negating the lowest int would overflow.
    manager.AddBalance(id, Internal::Saturate(-std::int64_t{amount}));
    return true;
}

ItemBundles GetCosts(const IStoreManager& manager, const std::string& id) {
    return GetItemInternal(manager, id)->Costs();
}

ItemBundles GetGains(const IStoreManager& manager, const std::string& id) {
    return GetItemInternal(manager, id)->Gains();
}

int GetCost(const IStoreManager& manager, const std::string& id, const std::string& costId) {
    return StoreItemExtensions::GetCost(*GetItemInternal(manager, id), costId);
}

int GetGain(const IStoreManager& manager, const std::string& id, const std::string& gainId) {
    return StoreItemExtensions::GetGain(*GetItemInternal(manager, id), gainId);
}

}  // namespace StoreManagerExtensions
}  // namespace Zorvane
