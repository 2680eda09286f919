#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Runtime/Manager/DailyReward/DailyRewardManagerConfig.h"
#include "Runtime/Manager/DailyReward/IDailyRewardManager.h"
#include "Runtime/Manager/Data/IDataManager.h"
#include "Runtime/Manager/Store/IStoreManager.h"
#include "Runtime/Manager/Trigger/TriggerHelper.h"

namespace Zorvane {

/// Saves the place in the cycle and the time of the last claim.
class DailyRewardManager final : public IDailyRewardManager, public std::enable_shared_from_this<DailyRewardManager> {
public:
    static void Describe(Engine::TypeBuilder<DailyRewardManager>& type);

    DailyRewardManager(std::shared_ptr<IDataManager> dataManager, std::shared_ptr<IStoreManager> storeManager,
                       std::shared_ptr<const IDailyRewardManagerConfig> config);

    Engine::Task<> Initialize();

    std::vector<std::shared_ptr<IStoreItem>> Items() const override;
    int Index() const override { return _index; }
    int RemainingTime() const override { return _triggerHelper.RemainingTime(); }
    void Claim() override;
    void ResetTimestamp() override;

private:
    struct Data {
        static void Describe(Engine::TypeBuilder<Data>& type);

        int index = 0;                        ///< The day in the cycle of rewards, from 0.
        std::int64_t lastClaimTimestamp = 0;  ///< UTC Unix seconds.
    };

    /// Wraps it into the cycle, which may have become shorter since it was saved.
    void SetIndex(std::int64_t index);
    void Save();

    std::shared_ptr<IDataManager> _dataManager;
    std::shared_ptr<IStoreManager> _storeManager;
    std::shared_ptr<const IDailyRewardManagerConfig> _config;
    std::vector<std::string> _itemIds;  ///< Empty until start-up.
    int _index = 0;                     ///< The day in the cycle of rewards, from 0.
    DailyTriggerHelper _triggerHelper{0};
};

}  // namespace Zorvane
