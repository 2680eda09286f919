/*
 * Declares the spin service, which joins three sources: the configuration for the wheel, the data
 * manager for the time of the last free spin, and the store for the ticket balance. Ticket counts
 * are read from the store at each call, so no copy here can go stale.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Runtime/Manager/Data/IDataManager.h"
#include "Runtime/Manager/Spin/ISpinManager.h"
#include "Runtime/Manager/Spin/SpinManagerConfig.h"
#include "Runtime/Manager/Store/IStoreManager.h"
#include "Runtime/Manager/Trigger/TriggerHelper.h"

namespace Zorvane {

/// Saves the time of the last free spin; the tickets are a store balance.
class SpinManager final : public ISpinManager, public std::enable_shared_from_this<SpinManager> {
public:
    static void Describe(Engine::TypeBuilder<SpinManager>& type);

    SpinManager(std::shared_ptr<IDataManager> dataManager, std::shared_ptr<IStoreManager> storeManager,
                std::shared_ptr<const ISpinManagerConfig> config);

    Engine::Task<> Initialize();

    ItemBundles Items() const override { return _items; }
    int SpinBalance() const override { return _storeManager->GetBalance(_config->SpinItemId()); }
    int RemainingFreeSpinTime() const override { return _triggerHelper.RemainingTime(); }
    Result<int> Spin(const std::vector<int>& indexes) override;

private:
    struct Data {
        static void Describe(Engine::TypeBuilder<Data>& type);

        std::int64_t freeSpinTimestamp = 0;  ///< UTC Unix seconds.
    };

    // Expects a list that Spin has already checked: it indexes the configurations without a bounds
    // check of its own.
    int Draw(const std::vector<int>& indexes) const;

    std::shared_ptr<IDataManager> _dataManager;
    std::shared_ptr<IStoreManager> _storeManager;
    std::shared_ptr<const ISpinManagerConfig> _config;
    // Initialized from _config, so it must stay declared after it. Index i here and in _items is
    // the same slot.
    SpinItemConfigs _itemConfigs;
    ItemBundles _items;
    // Holds zeros until Initialize assigns the configured interval and the saved timestamp.
    IntervalTriggerHelper _triggerHelper{0, 0};
};

}  // namespace Zorvane
