#include "Runtime/Manager/DailyReward/DailyRewardManager.h"

#include <utility>

#include "Runtime/Manager/Common/Saturate.h"

using namespace Engine;

namespace Zorvane {

void DailyRewardManager::Describe(TypeBuilder<DailyRewardManager>& type) {
    type.Base<IDailyRewardManager>();
}

void DailyRewardManager::Data::Describe(TypeBuilder<Data>& type) {
    type.Field("index", &Data::index).Field("last_claim_timestamp", &Data::lastClaimTimestamp);
}

DailyRewardManager::DailyRewardManager(std::shared_ptr<IDataManager> dataManager,
                                       std::shared_ptr<IStoreManager> storeManager,
                                       std::shared_ptr<const IDailyRewardManagerConfig> config)
    : _dataManager(std::move(dataManager)), _storeManager(std::move(storeManager)), _config(std::move(config)) {}

Task<> DailyRewardManager::Initialize() {
    co_await _dataManager->Initialize();
    co_await _storeManager->Initialize();
    _itemIds = _config->ItemIds();
    const Data saved = _dataManager->Load(_config->DataKey(), Data{});
    SetIndex(saved.index);
    _triggerHelper = DailyTriggerHelper(saved.lastClaimTimestamp);
}

std::vector<std::shared_ptr<IStoreItem>> DailyRewardManager::Items() const {
    // Looked up late, because the inventory and the upgrades may add their items after this service has started.
    std::vector<std::shared_ptr<IStoreItem>> items;
    items.reserve(_itemIds.size());
    for (const std::string& id : _itemIds) {
        items.push_back(_storeManager->GetItem(id));
    }
    return items;
}

void DailyRewardManager::Claim() {
    SetIndex(std::int64_t{_index} + 1);
    _triggerHelper.Trigger();
    Save();
}

void DailyRewardManager::ResetTimestamp() {
    _triggerHelper = DailyTriggerHelper(0);
    Save();
}

void DailyRewardManager::SetIndex(std::int64_t index) {
    const std::int64_t count = std::ssize(_itemIds);
    _index = Internal::Saturate(count == 0 ? index : (index % count + count) % count);
}

void DailyRewardManager::Save() {
    _dataManager->Set(_config->DataKey(), Data{.index = _index, .lastClaimTimestamp = _triggerHelper.Timestamp()});
}

}  // namespace Zorvane
