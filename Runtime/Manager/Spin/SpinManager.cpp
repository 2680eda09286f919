/*
 * Runs the wheel: a spin is paid for first, with the free one when it is due and otherwise with
 * one ticket, and only then is a slot drawn by weight. Initialize must finish before the first
 * spin, because it gives the trigger helper the interval and saved timestamp that decide whether a
 * spin is free. The wheel itself is read from the configuration once, at construction.
 */
#include "Runtime/Manager/Spin/SpinManager.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "Engine/Core/Random.h"

using namespace Engine;

namespace Zorvane {

void SpinManager::Describe(TypeBuilder<SpinManager>& type) {
    type.Base<ISpinManager>();
}

void SpinManager::Data::Describe(TypeBuilder<Data>& type) {
    type.Field("free_spin_timestamp", &Data::freeSpinTimestamp);
}

SpinManager::SpinManager(std::shared_ptr<IDataManager> dataManager, std::shared_ptr<IStoreManager> storeManager,
                         std::shared_ptr<const ISpinManagerConfig> config)
    : _dataManager(std::move(dataManager)),
      _storeManager(std::move(storeManager)),
      _config(std::move(config)),
      _itemConfigs(_config->Items()) {
    for (const auto& item : _itemConfigs) {
        _items.push_back(item->Bundle());
    }
}

Task<> SpinManager::Initialize() {
    co_await _dataManager->Initialize();
    co_await _storeManager->Initialize();
    _triggerHelper = {_config->FreeSpinInterval(), _dataManager->Load(_config->DataKey(), Data{}).freeSpinTimestamp};
}

Result<int> SpinManager::Spin(const std::vector<int>& indexes) {
    const auto isSlot = [this](int index) { return index >= 0 && index < std::ssize(_items); };
    // Checked before payment, so a bad index uses up neither the free spin nor a ticket. A
    // repeated index passes and counts its weight again in the draw.
    if (indexes.empty() || !std::ranges::all_of(indexes, isSlot)) {
        throw std::out_of_range("A spin needs one or more slots of the wheel");
    }

    if (RemainingFreeSpinTime() == 0) {
        _triggerHelper.Trigger();
        _dataManager->Set(_config->DataKey(), Data{.freeSpinTimestamp = _triggerHelper.Timestamp()});
    } else if (SpinBalance() > 0) {
        _storeManager->AddBalance(_config->SpinItemId(), -1);
    } else {
        return Result<int>::Fail("Not enough balance");
    }
    return Result<int>::Ok(Draw(indexes));
}

int SpinManager::Draw(const std::vector<int>& indexes) const {
    float total = 0;
    for (const int index : indexes) {
        total += _itemConfigs[index]->Weight();
    }
    // With weights 1, 3 and 6 the total is 10. A roll of 3.5 is not below 1, so it drops to 2.5,
    // which is below 3 and picks the second index.
    float roll = Random::Range(0.0f, total);
    for (const int index : indexes) {
        const float weight = _itemConfigs[index]->Weight();
        if (roll < weight) {
            return index;
        }
        roll -= weight;
    }
    // Reached when no weight exceeds what is left of the roll, as when all weights are 0: the roll
    // is then 0, and 0 < 0 is false.
    return indexes[Random::Range(0, static_cast<int>(indexes.size()))];
}

}  // namespace Zorvane
