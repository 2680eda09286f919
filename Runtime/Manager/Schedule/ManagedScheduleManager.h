#pragma once

#include <set>

#include "Runtime/Core/Lifeline.h"
#include "Runtime/Manager/Schedule/IScheduleManager.h"

namespace Zorvane::Internal {

/// One client's view of a shared timer service: `Clear` removes only the timers scheduled through it.
class ManagedScheduleManager final : public IScheduleManager {
public:
    explicit ManagedScheduleManager(std::shared_ptr<IScheduleManager> manager) : _manager(std::move(manager)) {}

    std::shared_ptr<IScheduleEntry> Schedule(float interval, Callback action) override;
    std::shared_ptr<IScheduleEntry> ScheduleOnce(float delay, Callback action) override;
    std::shared_ptr<IScheduleEntry> ScheduleUpdate(UpdateCallback action) override;
    void Remove(int id) override;
    void Clear() override;

    /// Does nothing: the owner of the shared service advances it.
    void ProcessUpdate(float) override {}

private:
    std::shared_ptr<IScheduleEntry> Remember(std::shared_ptr<IScheduleEntry> entry);

    std::shared_ptr<IScheduleManager> _manager;
    std::set<int> _ids;
    Lifeline<ManagedScheduleManager> _self{*this};
};

}  // namespace Zorvane::Internal
