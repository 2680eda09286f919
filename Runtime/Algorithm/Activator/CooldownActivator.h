#pragma once

#include <memory>

#include "Runtime/Algorithm/Activator/IActivator.h"
#include "Runtime/Core/Lifeline.h"
#include "Runtime/Manager/Schedule/ScheduleManager.h"
#include "Runtime/Manager/Stats/IStatsManager.h"

namespace Zorvane {

/// Fires, waits for the action, cools down and fires again. Its clock runs at the value of `speedStats`, and goes on
/// after `End`, so that ending and beginning again skips no cooldown. An action that fails stops it for good.
class CooldownActivator final : public IActivator {
public:
    CooldownActivator(std::shared_ptr<IStatsItem> speedStats, float cooldown);

    void Begin(Engine::Ref<IActivatorListener> listener) override;
    void End() override;
    void ProcessUpdate(float delta) override;

private:
    Engine::Task<> Activate();

    std::shared_ptr<IStatsItem> _speedStats;
    float _cooldown;  ///< Seconds at a speed of 1: the speed statistic scales the clock.
    ScheduleManager _scheduleManager;
    Engine::Ref<IActivatorListener> _listener;
    bool _isActive = false;
    bool _canFire = true;
    Lifeline<CooldownActivator> _self{*this};
};

}  // namespace Zorvane
