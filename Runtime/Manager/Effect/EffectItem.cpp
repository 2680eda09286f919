/*
 * Runs the live applications of one effect, each an entry with its own timer and amount. Apply
 * adds entries through Add; expiry, Stop and the stack limit all end them through Remove. Both
 * notify the config, this item's observers and the effect manager's, and any of these callbacks
 * may change the entries.
 */
#include "Runtime/Manager/Effect/EffectItem.h"

#include <algorithm>
#include <utility>

#include "Engine/Core/ScopeExit.h"
#include "Runtime/Manager/Schedule/ScheduleManagerExtensions.h"

namespace Zorvane {

EffectItem::EffectItem(std::shared_ptr<IEffectItemConfig> config, IEffectManager& effectManager,
                       std::shared_ptr<IScheduleManager> scheduleManager)
    : _config(std::move(config)),
      _effectManager(effectManager),
      _scheduleManager(ScheduleManagerExtensions::ToManaged(std::move(scheduleManager))) {}

float EffectItem::Amount() const {
    float sum = 0;
    for (const Entry& entry : _entries) {
        sum += entry.amount;
    }
    return sum;
}

void EffectItem::Apply(float duration, int count, float amount) {
    for (int applied = 0; applied < count; ++applied) {
        Add(duration, amount);
    }
}

void EffectItem::Stop(bool all) {
    // A copy, so that what an end callback applies anew is left running.
    for (const Entry& entry : std::vector(_entries)) {
        Remove(entry.timer->Id());
        if (!all) {
            break;
        }
    }
}

void EffectItem::Add(float duration, float amount) {
    const auto expire = [this](IScheduleEntry& timer) { Remove(timer.Id()); };
    _entries.push_back({_scheduleManager->ScheduleOnce(duration, expire), amount});
    // Taken before the callbacks, so all of them get the same number even if one changes the
    // stack.
    const int count = Count();

    Notify(&EffectItemObserver::OnCountChanged, count, 1);
    _effectManager.Notify(&EffectManagerObserver::OnItemCountChanged, *this, count, 1);
    _config->Begin(count, duration);
    Notify(&EffectItemObserver::OnBegin);
    _effectManager.Notify(&EffectManagerObserver::OnItemBegin, *this);

    // A callback may have emptied the list, hence the check before front(). Ending entries don't
    // count towards the limit: with a limit of 1, an effect applied anew from its own end callback
    // stays.
    if (IsEffective() && std::ranges::count(_entries, false, &Entry::isEnding) > _config->MaxCount()) {
        Remove(_entries.front().timer->Id());
    }
}

void EffectItem::Remove(int timerId) {
    const auto isIt = [timerId](const Entry& entry) { return entry.timer->Id() == timerId; };
    const auto entry = std::ranges::find_if(_entries, isIt);
    // An unknown id, or an entry already ending, is ignored. This stops an end callback that calls
    // Stop from ending the same entry twice.
    if (entry == _entries.end() || std::exchange(entry->isEnding, true)) {
        return;
    }
    const int count = Count();
    {
        // Runs when the block is left, even by an exception. The entry is searched for again by
        // id, because callbacks may have grown the vector and invalidated the iterator.
        const Engine::ScopeExit drop([&] {
            std::erase_if(_entries, isIt);
            _scheduleManager->Remove(timerId);
        });
        _config->End(count);
        Notify(&EffectItemObserver::OnEnd);
        _effectManager.Notify(&EffectManagerObserver::OnItemEnd, *this);
    }
    Notify(&EffectItemObserver::OnCountChanged, count, -1);
    _effectManager.Notify(&EffectManagerObserver::OnItemCountChanged, *this, count, -1);
}

}  // namespace Zorvane
