#pragma once

#include <functional>
#include <memory>

namespace Zorvane {

/// One timer. It runs on when its pointer is dropped.
class IScheduleEntry : public std::enable_shared_from_this<IScheduleEntry> {
public:
    virtual ~IScheduleEntry() = default;

    virtual int Id() const = 0;

    /// Finished or removed. A one-shot timer is already expired when its callback runs.
    virtual bool IsExpired() const = 0;

    /// The sum of the deltas it has received.
    virtual float Elapsed() const = 0;

    /// The delay of a one-shot timer; 0 for the other kinds.
    virtual float Duration() const = 0;

    /// Removes it from its service. Harmless when either is gone already.
    virtual void Clear() = 0;
};

/// Timers that run in whatever time their owner feeds them. Callbacks may schedule, remove and clear freely; a timer
/// scheduled by one gets its first delta in the next update.
class IScheduleManager {
public:
    using Callback = std::function<void(IScheduleEntry&)>;
    using UpdateCallback = std::function<void(IScheduleEntry&, float delta)>;

    virtual ~IScheduleManager() = default;

    /// Fires at most once in an update: a long delta is caught up in the following ones.
    virtual std::shared_ptr<IScheduleEntry> Schedule(float interval, Callback action) = 0;
    virtual std::shared_ptr<IScheduleEntry> ScheduleOnce(float delay, Callback action) = 0;
    virtual std::shared_ptr<IScheduleEntry> ScheduleUpdate(UpdateCallback action) = 0;

    /// An id that is unknown or gone is ignored.
    virtual void Remove(int id) = 0;
    virtual void Clear() = 0;
    virtual void ProcessUpdate(float delta) = 0;
};

}  // namespace Zorvane
