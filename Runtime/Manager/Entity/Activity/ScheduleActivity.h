#pragma once

#include "Runtime/Manager/Entity/IActivity.h"
#include "Runtime/Manager/Schedule/IScheduleManager.h"

namespace Zorvane {

/// Runs a timer service in the world's time.
class ScheduleActivity final : public IActivity {
public:
    explicit ScheduleActivity(std::shared_ptr<IScheduleManager> scheduleManager)
        : _scheduleManager(std::move(scheduleManager)) {}

    void ProcessUpdate(float delta) override { _scheduleManager->ProcessUpdate(delta); }

private:
    std::shared_ptr<IScheduleManager> _scheduleManager;
};

}  // namespace Zorvane
