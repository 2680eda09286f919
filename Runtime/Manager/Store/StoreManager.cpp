/*
 * Runs a store in which everything, currencies and packs alike, is an item with a balance. A
 * purchase expands the item's costs and gains through the items they lead to, checks both lists
 * without touching a balance, then applies them one entry at a time through ChangeBalance and
 * saves once. Items live in _items, which the constructor fills and AddItem extends, while
 * balances live in _data. Initialize has to finish before balances are used, because loading
 * replaces what _data holds.
 */
#include "Runtime/Manager/Store/StoreManager.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Core/ScopeExit.h"
#include "Runtime/Manager/Analytics/IAnalyticsManager.h"
#include "Runtime/Manager/Common/BackendService.h"
#include "Runtime/Manager/Common/Saturate.h"
#include "Runtime/Manager/Store/StoreItem.h"

using namespace Engine;

namespace Zorvane {
namespace {

/// An expansion that takes more steps than this is taken for a cycle.
constexpr std::size_t LongestExpansion = 99;

/// Refuses an amount that `int` cannot hold with either sign.
int Narrow(std::int64_t amount) {
    // The limit is the same on both sides, so -2147483648 is refused although int can hold it.
    // Purchase relies on this when it negates a cost.
    if (std::abs(amount) > std::numeric_limits<int>::max()) {
        throw std::overflow_error("Amount is too large");
    }
    return static_cast<int>(amount);
}

// A repeated id throws instead of being summed, and as this runs while the constructor delegates,
// no store comes into being from such a config.
ItemAmounts ToAmounts(const ItemBundles& bundles) {
    ItemAmounts amounts;
    for (const ItemBundle& bundle : bundles) {
        if (!amounts.emplace(bundle.Id(), bundle.Amount()).second) {
            throw std::invalid_argument("Duplicate default balance: " + bundle.Id());
        }
    }
    return amounts;
}

Result<> NoSuchItem(const std::string& id) {
    return Result<>::Fail("Item " + id + " not exist");
}

}  // namespace

StoreManager::StoreManager(std::shared_ptr<IAnalyticsManager> analyticsManager,
                           std::shared_ptr<IDataManager> dataManager, const IStoreManagerConfig& config)
    : StoreManager(std::move(analyticsManager), std::move(dataManager), config.DataKey(), config.Items(),
                   ToAmounts(config.DefaultBalances())) {}

// The data object is given the member _analyticsManager, not the parameter, which has been moved
// from by then. This works because _analyticsManager is declared before _data and so is set first.
StoreManager::StoreManager(std::shared_ptr<IAnalyticsManager> analyticsManager,
                           std::shared_ptr<IDataManager> dataManager, std::string dataKey,
                           const StoreItemConfigs& items, ItemAmounts defaultBalances)
    : _analyticsManager(std::move(analyticsManager)),
      _data(std::make_unique<StoreManagerData>(_analyticsManager, std::move(dataManager), std::move(dataKey),
                                               std::move(defaultBalances))) {
    for (const auto& config : items) {
        AddItem(std::make_shared<StoreItem>(config, *this));
    }
}

Task<> StoreManager::Initialize() {
    // The first call starts the work and later calls get the same task, so Start runs once however
    // many services wait for the store.
    if (!_initializer) {
        _initializer = Start();
    }
    return *_initializer;
}

Task<> StoreManager::Start() {
    co_await _analyticsManager->Initialize(Internal::BackendTimeOut);
    co_await _data->Initialize();
}

void StoreManager::AddItem(std::shared_ptr<IStoreItem> item) {
    // Copied before the item is moved into the map, since the message below still needs it after a
    // refused insertion.
    const std::string id = item->Id();
    if (!_items.emplace(id, std::move(item)).second) {
        throw std::invalid_argument("Item with ID " + id + " already exists");
    }
}

std::shared_ptr<IStoreItem> StoreManager::GetItem(const std::string& id) const {
    const auto found = _items.find(id);
    return found == _items.end() ? nullptr : found->second;
}

// The result includes the item itself with an amount of 1, whereas GetAllCosts leaves it out. An
// unknown id gives an empty list here, but an unknown id inside a bundle still throws from Lookup.
ItemBundles StoreManager::GetAllGains(const std::string& id) const {
    return _items.contains(id) ? Expand(id, 1, &IStoreItem::Gains) : ItemBundles();
}

ItemBundles StoreManager::GetAllCosts(const std::string& id) const {
    return _items.contains(id) ? ExpandCosts(id, 1) : ItemBundles();
}

// Either fails with all balances as they were, or applies the whole of both lists. An amount of 0
// is accepted and announces changes of 0.
Result<> StoreManager::Purchase(const std::string& id, int amount, const std::string& placement) {
    if (!_items.contains(id)) {
        return NoSuchItem(id);
    }
    if (amount < 0) {
        return Result<>::Fail("Amount cannot be negative");
    }

    // Both lists are settled before the first change, because an upgrade's costs depend on its balance.
    ItemBundles costs;
    ItemBundles gains;
    try {
        costs = ExpandCosts(id, amount);
        // Cover is checked before the gains are expanded, so a lack of funds is the failure
        // reported when both would apply.
        if (auto covered = CheckCovered(costs); covered.Failure()) {
            return covered;
        }
        gains = Expand(id, amount, &IStoreItem::Gains);
        CheckBalancesFit(costs, gains);
    } catch (const std::overflow_error& error) {
        // Only amounts that are too large become a failed result. A cycle or an unknown id in a
        // bundle is an error in the definitions and reaches the caller as an exception.
        return Result<>::Fail(error.what());
    }

    const auto tracker = _analyticsManager->CreateStoreTracker(placement);
    // The tracker exists from before the first change until the function is left, even by an
    // exception from an observer, so the analytics reports made by SetItemBalance fall within its
    // lifetime.
    const ScopeExit endTracking([&tracker] { tracker->Dispose(); });
    // Costs go first, in the order that CheckBalancesFit has tried out. The negation cannot
    // overflow, because each amount has passed through Narrow.
    for (const ItemBundle& cost : costs) {
        ChangeBalance(Lookup(cost.Id()), -cost.Amount());
    }
    for (const ItemBundle& gain : gains) {
        ChangeBalance(Lookup(gain.Id()), gain.Amount());
    }
    _data->Save();
    return Result<>::Ok();
}

// Looks at the costs of a single unit. Whether the resulting balances fit into int is examined by
// Purchase alone.
Result<> StoreManager::CanPurchase(const std::string& id) const {
    if (!_items.contains(id)) {
        return NoSuchItem(id);
    }
    try {
        return CheckCovered(ExpandCosts(id, 1));
    } catch (const std::overflow_error& error) {
        return Result<>::Fail(error.what());
    }
}

void StoreManager::AddBalance(const std::string& id, int amount) {
    const auto item = GetItem(id);
    if (!item) {
        return;
    }
    // This only logs: the balance is changed all the same, and none of the item's costs or gains
    // are applied.
    if (!item->Costs().empty() || !item->Gains().empty()) {
        Log::Error("{} is not a leaf item, use Purchase() instead", id);
    }
    ChangeBalance(*item, amount);
    _data->Save();
}

// The reference outlives the local pointer because _items shares ownership of the item and entries
// are never removed from it.
IStoreItem& StoreManager::Lookup(const std::string& id) const {
    const auto item = GetItem(id);
    if (!item) {
        throw std::out_of_range("A bundle names the unknown store item " + id);
    }
    return *item;
}

// The first pass lists the steps, the second multiplies each by its parent and sums by id. Say a
// pack yields 2 chests and a chest yields 5 gems: for 3 packs the steps are pack 3, chest 2 and
// gem 5, which become 3, 2 * 3 = 6 and 5 * 6 = 30. The item asked for is part of the result. One
// that is reached along two paths is walked twice and its amounts are added.
ItemBundles StoreManager::Expand(const std::string& id, std::int64_t amount, Selector selector) const {
    // The walk comes before the arithmetic, so that a cycle is reported as one and not as the overflow it leads to.
    struct Step {
        std::string id;
        std::int64_t amount;  ///< For each unit of the parent, until the second pass makes it the whole amount.
        // An index into steps, lower than the step's own except for the root, so the parent's
        // whole amount is ready when the second pass gets to the child.
        std::size_t parent;
    };
    std::vector<Step> steps{{id, amount, 0}};
    // Goes by index because the body appends to steps, which can move its elements and would
    // invalidate iterators and references.
    for (std::size_t index = 0; index < steps.size(); ++index) {
        // A list of 99 steps passes; a hundredth step throws, whether it comes from a cycle or
        // from a very wide definition.
        if (index == LongestExpansion) {
            throw std::invalid_argument("Loop store item id=" + id);
        }
        for (const ItemBundle& bundle : (Lookup(steps[index].id).*selector)()) {
            steps.push_back({bundle.Id(), bundle.Amount(), index});
        }
    }

    ItemBundles totals;
    for (Step& step : steps) {
        // Totals is empty only for the root, whose amount is already whole. For the others both
        // factors fit into int, so the product cannot overflow 64 bits before Narrow looks at it.
        step.amount = Narrow(totals.empty() ? step.amount : step.amount * steps[step.parent].amount);
        if (const auto total = std::ranges::find(totals, step.id, &ItemBundle::Id); total != totals.end()) {
            *total = {step.id, Narrow(total->Amount() + step.amount)};
        } else {
            totals.emplace_back(step.id, Narrow(step.amount));
        }
    }
    return totals;
}

// Starts from the direct costs, so the item being bought is not charged for itself. If it costs 2
// keys and a key costs 10 coins, buying 3 gives key 6 and coin 60. The lists are joined without
// merging, so an id shared by two direct costs appears twice.
ItemBundles StoreManager::ExpandCosts(const std::string& id, int amount) const {
    ItemBundles costs;
    for (const ItemBundle& direct : Lookup(id).Costs()) {
        const ItemBundles expanded = Expand(direct.Id(), std::int64_t{direct.Amount()} * amount, &IStoreItem::Costs);
        costs.insert(costs.end(), expanded.begin(), expanded.end());
    }
    return costs;
}

Result<> StoreManager::CheckCovered(const ItemBundles& costs) const {
    std::map<std::string, std::int64_t> needed;
    for (const ItemBundle& cost : costs) {
        const IStoreItem& item = Lookup(cost.Id());
        // Adds up as it goes, because an id can occur more than once. With 100 coins, an entry of
        // 60 passes, and a second one of 50 raises the need to 110 and fails.
        needed[cost.Id()] += cost.Amount();
        if (item.Costs().empty() && GetBalance(cost.Id()) < needed[cost.Id()]) {
            return Result<>::Fail("Not enough " + item.Name());
        }
    }
    return Result<>::Ok();
}

// Rehearses the purchase on copies and throws from Narrow if a balance would leave the range on
// the way. The order matters: a balance of 2147483647 with a cost of 5 and a gain of 5 passes, but
// would fail if gains came first.
void StoreManager::CheckBalancesFit(const ItemBundles& costs, const ItemBundles& gains) const {
    ItemAmounts balances;
    const auto change = [&](const std::string& id, std::int64_t amount) {
        // Takes the real balance the first time an id turns up and the rehearsed one after that.
        int& balance = balances.try_emplace(id, GetBalance(id)).first->second;
        balance = Narrow(balance + amount);
    };
    for (const ItemBundle& cost : costs) {
        change(cost.Id(), -cost.Amount());
    }
    for (const ItemBundle& gain : gains) {
        change(gain.Id(), gain.Amount());
    }
}

// Stores the new balance before notifying, so observers that ask for it see the change. They are
// told the difference really made, which is smaller than the amount if the sum was saturated. The
// values are held in locals: if an observer of the item changes the balance again, the manager's
// observers hear of that inner change first and of this one afterwards.
void StoreManager::ChangeBalance(IStoreItem& item, int amount) {
    const int old = GetBalance(item.Id());
    const int balance = Internal::Saturate(std::int64_t{old} + amount);
    _data->SetItemBalance(item.Id(), balance);
    item.Notify(&StoreItemObserver::OnBalanceChanged, balance, balance - old);
    Notify(&StoreManagerObserver::OnItemBalanceChanged, item, balance, balance - old);
}

}  // namespace Zorvane
