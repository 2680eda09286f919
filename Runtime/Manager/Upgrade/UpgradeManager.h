#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Runtime/Manager/Data/IDataManager.h"
#include "Runtime/Manager/Upgrade/IUpgradeManager.h"
#include "Runtime/Manager/Upgrade/UpgradeManagerConfig.h"

namespace Zorvane {

/// Adds its items to the store at start-up. It saves nothing, since the levels are the store's balances.
class UpgradeManager final : public ObserverManager<UpgradeManagerObserver, IUpgradeManager>,
                             public std::enable_shared_from_this<UpgradeManager> {
public:
    UpgradeManager(std::shared_ptr<IDataManager> dataManager, std::shared_ptr<IStoreManager> storeManager,
                   const IUpgradeManagerConfig& config);

    Engine::Task<> Initialize() override;
    std::shared_ptr<IUpgradeItem> GetItem(const std::string& id) const override;
    int GetLevel(const std::string& id) const override;
    Result<> Upgrade(const std::string& id) override;

private:
    Engine::Task<> Start();

    std::shared_ptr<IDataManager> _dataManager;
    std::shared_ptr<IStoreManager> _storeManager;
    std::vector<std::shared_ptr<IUpgradeItem>> _storeItems;
    std::map<std::string, std::shared_ptr<IUpgradeItem>> _items;  ///< Each under its id and under its base id.
    std::optional<Engine::Task<>> _initializer;
};

}  // namespace Zorvane
