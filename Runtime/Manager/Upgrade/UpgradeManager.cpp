/*
 * Sells levels by treating each as one unit of a store item. The constructor wraps every
 * definition in an UpgradeItem, Start adds these to the store, and Upgrade buys one and then
 * announces the new level. Levels are kept nowhere here, as they are the store's balances.
 */
#include "Runtime/Manager/Upgrade/UpgradeManager.h"

#include <utility>

#include "Runtime/Manager/Upgrade/UpgradeItem.h"

using namespace Engine;

namespace Zorvane {

UpgradeManager::UpgradeManager(std::shared_ptr<IDataManager> dataManager, std::shared_ptr<IStoreManager> storeManager,
                               const IUpgradeManagerConfig& config)
    : _dataManager(std::move(dataManager)), _storeManager(std::move(storeManager)) {
    for (const auto& definition : config.Items()) {
        const auto item = std::make_shared<UpgradeItem>(definition, *this, *_storeManager);
        _storeItems.push_back(item);
        // Filed under both ids so that callers can use either, while _storeItems holds each item
        // once for the store.
        _items[item->Id()] = item;
        _items[item->BaseId()] = item;
    }
}

Task<> UpgradeManager::Initialize() {
    // Start must not run twice, because the store throws when an item is added again.
    if (!_initializer) {
        _initializer = Start();
    }
    return *_initializer;
}

Task<> UpgradeManager::Start() {
    co_await _dataManager->Initialize();
    co_await _storeManager->Initialize();
    for (const auto& item : _storeItems) {
        _storeManager->AddItem(item);
    }
}

std::shared_ptr<IUpgradeItem> UpgradeManager::GetItem(const std::string& id) const {
    const auto found = _items.find(id);
    return found == _items.end() ? nullptr : found->second;
}

int UpgradeManager::GetLevel(const std::string& id) const {
    const auto item = GetItem(id);
    // Asks with the item's own id, because the given one may be that of the base item, whose
    // balance is something else.
    return item ? _storeManager->GetBalance(item->Id()) : 0;
}

Result<> UpgradeManager::Upgrade(const std::string& id) {
    const auto item = GetItem(id);
    if (!item) {
        return Result<>::Fail("Item not exist");
    }
    // This check cannot be left to the store: at the maximum level Costs is empty, and the
    // purchase would go through for free.
    if (item->Level() >= item->MaxLevel()) {
        return Result<>::Fail("Item has maxed level");
    }
    // The level rises because a purchase counts the bought item among its own gains. Balance
    // observers have therefore already run when the level observers are called.
    return ResultExtensions::OnSuccess(StoreManagerExtensions::Purchase(*_storeManager, item->Id()), [&] {
        item->Notify(&UpgradeItemObserver::OnLevelChanged);
        Notify(&UpgradeManagerObserver::OnItemLevelChanged, *item);
    });
}

}  // namespace Zorvane
