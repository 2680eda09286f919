/*
 * Presents an upgrade as a store item whose balance is its level. Questions about the level go to
 * the upgrade manager, which reads the store's balance under this item's id, while prices come
 * from the definition.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <string>

#include "Runtime/Manager/Upgrade/IUpgradeManager.h"
#include "Runtime/Manager/Upgrade/UpgradeItemConfig.h"

namespace Zorvane {

/// Holds no state of its own: it asks the upgrade service.
class UpgradeItem final : public ExtendedStoreItem<UpgradeItemObserver, IUpgradeItem> {
public:
    UpgradeItem(const std::shared_ptr<const IUpgradeItemConfig>& config, IUpgradeManager& upgradeManager,
                IStoreManager& storeManager)
        : ExtendedStoreItem(config, storeManager), _config(config), _upgradeManager(upgradeManager) {}

    std::string BaseId() const override { return _config->BaseId(); }
    int Level() const override { return _upgradeManager.GetLevel(Id()); }
    int MaxLevel() const override { return static_cast<int>(_config->Costs().size()); }
    Result<> Upgrade() override { return _upgradeManager.Upgrade(Id()); }
    int Balance() const override { return Level(); }
    // Goes through Upgrade so that the maximum is checked and level observers are told.
    Result<> Purchase() override { return Upgrade(); }

    ItemBundles Costs() const override {
        // The level is the index of the next price, so it must not be negative. With three prices,
        // level 1 gives the second and level 3 gives an empty list.
        const int level = std::max(Level(), 0);
        return level < MaxLevel() ? ItemBundles{_config->Costs()[level]} : ItemBundles();
    }

private:
    std::shared_ptr<const IUpgradeItemConfig> _config;
    // Not owned: the manager has to outlive the item, which the store shares after
    // UpgradeManager::Start.
    IUpgradeManager& _upgradeManager;
};

}  // namespace Zorvane
