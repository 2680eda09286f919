#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Core/Task.h"
#include "Engine/Core/Type.h"

namespace Zorvane {

class IAnalyticsManager;
class IDataManager;

/// An amount for each item id; an absent id counts as 0.
using ItemAmounts = std::map<std::string, int>;

/// The store's balances. Changes stay in memory until `Save`.
class IStoreManagerData {
public:
    virtual ~IStoreManagerData() = default;

    virtual Engine::Task<> Initialize() = 0;
    virtual void Save() = 0;
    virtual int GetItemBalance(const std::string& id) const = 0;
    virtual void SetItemBalance(const std::string& id, int value) = 0;
};

/// Also totals what was ever gained and spent of each item, and reports every change to analytics.
class StoreManagerData final : public IStoreManagerData {
public:
    /// The default balances apply only while nothing has been saved.
    StoreManagerData(std::shared_ptr<IAnalyticsManager> analyticsManager, std::shared_ptr<IDataManager> dataManager,
                     std::string dataKey, ItemAmounts defaultBalances);

    Engine::Task<> Initialize() override;
    void Save() override;
    int GetItemBalance(const std::string& id) const override;
    void SetItemBalance(const std::string& id, int value) override;

private:
    struct Data {
        static void Describe(Engine::TypeBuilder<Data>& type);

        ItemAmounts balances;
        std::optional<ItemAmounts> sources;
        std::optional<ItemAmounts> sinks;  ///< As positive numbers.
    };

    std::shared_ptr<IAnalyticsManager> _analyticsManager;
    std::shared_ptr<IDataManager> _dataManager;
    std::string _dataKey;
    ItemAmounts _defaultBalances;
    Data _data;
};

}  // namespace Zorvane
