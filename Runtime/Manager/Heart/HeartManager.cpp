/*
 * Turns elapsed wall-clock time into store balance and tracks when unlimited time ends. Only two
 * timestamps are saved here; the hearts themselves live in the store, so spends and grants arrive
 * as balance changes. `Refill` runs from the poll and from `Amount` and `RemainingTime`, and its
 * own grant comes back through the store observer, which updates `_isFull`.
 */
#include "Runtime/Manager/Heart/HeartManager.h"

#include <algorithm>
#include <utility>

#include "Engine/Core/ScopeExit.h"
#include "Engine/Core/WallClock.h"
#include "Runtime/Core/TaskUtils.h"
#include "Runtime/Manager/Common/Saturate.h"
#include "Runtime/Manager/Trigger/TriggerHelper.h"

using namespace Engine;

namespace Zorvane {
namespace {

constexpr float PollInterval = 1;

}  // namespace

void HeartManager::Describe(TypeBuilder<HeartManager>& type) {
    type.Base<IHeartManager>();
}

void HeartManager::Data::Describe(TypeBuilder<Data>& type) {
    type.Field("timestamp", &Data::timestamp).Field("unlimited_timestamp", &Data::unlimitedTimestamp);
}

HeartManager::HeartManager(std::shared_ptr<IDataManager> dataManager, std::shared_ptr<IStoreManager> storeManager,
                           std::shared_ptr<const IHeartManagerConfig> config)
    : _dataManager(std::move(dataManager)),
      _storeManager(std::move(storeManager)),
      _config(std::move(config)),
      _unlimitedItems(_config->UnlimitedItems()) {}

Task<> HeartManager::Initialize() {
    co_await _dataManager->Initialize();
    co_await _storeManager->Initialize();
    const Data saved = _dataManager->Load(_config->DataKey(), Data{});
    _data = {ClampTimestamp(saved.timestamp), ClampTimestamp(saved.unlimitedTimestamp)};
    _isFull = Balance() >= MaxAmount();

    const auto onBalanceChanged = [this](IStoreItem& item, int balance, int delta) {
        if (item.Id() == _config->ItemId()) {
            OnHeartsChanged(balance - delta);
        } else {
            ExtendUnlimited(item.Id(), delta);
        }
    };
    // Registered before `Poll` starts, so that `_isFull` also follows the grant of its first
    // refill.
    _handle.AddObserver(*_storeManager, {.OnItemBalanceChanged = onBalanceChanged});
    Poll();
}

int HeartManager::Amount() {
    Refill();
    return Balance();
}

int HeartManager::RemainingTime() {
    Refill();
    return IsClockRunning() ? SecondsUntil(_data.timestamp + _config->Interval()) : 0;
}

int HeartManager::UnlimitedRemainingTime() const {
    return SecondsUntil(_data.unlimitedTimestamp);
}

Task<> HeartManager::Poll() {
    while (true) {
        Log::Guard([this] { Refill(); });  // A failing store observer must not end the refills.
        co_await TaskUtils::WaitForSeconds(PollInterval);
    }
}

void HeartManager::Refill() {
    const int interval = _config->Interval();
    if (_isRefilling || !IsClockRunning() || interval <= 0) {
        return;
    }
    const std::int64_t earned = (WallClock::Now() - _data.timestamp) / interval;
    // A clock that was set back makes this negative, and no hearts are taken away.
    if (earned <= 0) {
        return;
    }

    // A store observer told of the grant may ask for `Amount`, which leads back here; the flag
    // stops that call from granting again.
    _isRefilling = true;
    const ScopeExit finish([this] { _isRefilling = false; });
    const std::int64_t room = std::int64_t{MaxAmount()} - Balance();
    // At 1800 seconds a heart, 4000 seconds earn 2 and move the timestamp by 3600, which leaves
    // 400 toward the next. A grant that fills the stock leaves the timestamp alone, because the
    // next spend from full resets it.
    if (earned < room) {
        _data.timestamp += earned * interval;  // The part of an interval that has passed still counts.
        Save();
    }
    _storeManager->AddBalance(_config->ItemId(), Internal::Saturate(std::min(earned, room)));
}

// With a maximum of 5, going from 5 to 4 starts the wait now, while 4 to 3 leaves the running wait
// as it is.
void HeartManager::OnHeartsChanged(int previous) {
    // When an observer spends a heart at once, that is heard before the change that filled the stock.
    const bool wasFull = std::exchange(_isFull, Balance() >= MaxAmount()) || previous >= MaxAmount();
    if (wasFull && !_isFull) {
        _data.timestamp = WallClock::Now();
        Save();
    }
}

void HeartManager::ExtendUnlimited(const std::string& itemId, int delta) {
    std::int64_t secondsEach = 0;
    for (const auto& item : _unlimitedItems) {
        secondsEach += item->Id() == itemId ? item->Duration() : 0;
    }
    const std::int64_t seconds = std::int64_t{Internal::Saturate(secondsEach)} * delta;
    // Spending such an item gives a negative product and shortens nothing. Gaining 2 of 600
    // seconds with 300 still left ends the time 1500 seconds from now; if it had already run out,
    // 1200.
    if (seconds > 0) {
        _data.unlimitedTimestamp = ClampTimestamp(std::max(WallClock::Now(), _data.unlimitedTimestamp) + seconds);
        Save();
    }
}

}  // namespace Zorvane
