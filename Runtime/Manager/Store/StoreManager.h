#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Runtime/Manager/Store/IStoreManager.h"
#include "Runtime/Manager/Store/StoreManagerConfig.h"
#include "Runtime/Manager/Store/StoreManagerData.h"

namespace Zorvane {

/// The store. Observers run inside each balance change, and may change balances themselves.
class StoreManager final : public ObserverManager<StoreManagerObserver, IStoreManager>,
                           public std::enable_shared_from_this<StoreManager> {
public:
    StoreManager(std::shared_ptr<IAnalyticsManager> analyticsManager, std::shared_ptr<IDataManager> dataManager,
                 const IStoreManagerConfig& config);
    StoreManager(std::shared_ptr<IAnalyticsManager> analyticsManager, std::shared_ptr<IDataManager> dataManager,
                 std::string dataKey, const StoreItemConfigs& items, ItemAmounts defaultBalances);

    Engine::Task<> Initialize() override;
    void AddItem(std::shared_ptr<IStoreItem> item) override;
    std::shared_ptr<IStoreItem> GetItem(const std::string& id) const override;
    ItemBundles GetAllGains(const std::string& id) const override;
    ItemBundles GetAllCosts(const std::string& id) const override;
    Result<> Purchase(const std::string& id, int amount, const std::string& placement) override;
    Result<> CanPurchase(const std::string& id) const override;
    int GetBalance(const std::string& id) const override { return _data->GetItemBalance(id); }
    void AddBalance(const std::string& id, int amount) override;

private:
    using Selector = ItemBundles (IStoreItem::*)() const;

    Engine::Task<> Start();
    IStoreItem& Lookup(const std::string& id) const;

    /// The item and all that it leads to through its costs or its gains, breadth first, summed for each item.
    ItemBundles Expand(const std::string& id, std::int64_t amount, Selector selector) const;
    ItemBundles ExpandCosts(const std::string& id, int amount) const;

    /// Only items without costs of their own have to be covered; the others may go below zero.
    Result<> CheckCovered(const ItemBundles& costs) const;
    void CheckBalancesFit(const ItemBundles& costs, const ItemBundles& gains) const;
    void ChangeBalance(IStoreItem& item, int amount);

    std::shared_ptr<IAnalyticsManager> _analyticsManager;
    std::unique_ptr<IStoreManagerData> _data;
    std::map<std::string, std::shared_ptr<IStoreItem>> _items;
    std::optional<Engine::Task<>> _initializer;
};

}  // namespace Zorvane
