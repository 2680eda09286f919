/*
 * Alternates between running the listener's action and a cooldown scheduled on its own clock, with
 * `_canFire` marking the cooldown's end.
 */
#include "Runtime/Algorithm/Activator/CooldownActivator.h"

#include <stdexcept>

using namespace Engine;

namespace Zorvane {

CooldownActivator::CooldownActivator(std::shared_ptr<IStatsItem> speedStats, float cooldown)
    : _speedStats(std::move(speedStats)), _cooldown(cooldown) {
    if (!_speedStats) {
        throw std::invalid_argument("A cooldown needs a speed statistic");
    }
}

void CooldownActivator::Begin(Ref<IActivatorListener> listener) {
    _listener = std::move(listener);
    // While already active, this only swaps the listener. During a cooldown the scheduled entry
    // fires instead.
    if (!std::exchange(_isActive, true) && _canFire) {
        Activate();
    }
}

void CooldownActivator::End() {
    _listener = nullptr;
    _isActive = false;
}

void CooldownActivator::ProcessUpdate(float delta) {
    // At a speed of 2, a cooldown of 3 takes 1.5 seconds.
    _scheduleManager.ProcessUpdate(_speedStats->Value() * delta);
}

Task<> CooldownActivator::Activate() {
    const Ref<CooldownActivator> self = _self.Get();
    _canFire = false;
    if (_listener) {
        co_await _listener->OnActivate();
    }
    // The activator may be destroyed during the action; no member may be touched then.
    if (!self) {
        co_return;
    }
    _scheduleManager.ScheduleOnce(_cooldown, [this](IScheduleEntry&) {
        _canFire = true;
        if (_isActive) {
            Activate();
        }
    });
}

}  // namespace Zorvane
