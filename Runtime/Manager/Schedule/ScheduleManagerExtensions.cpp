/*
 * Forms of the timer calls for callers that work with ids or tasks instead of entries. The id
 * forms wrap the callback before handing it to the manager; the task form makes the timer's firing
 * complete a task.
 */
#include "Runtime/Manager/Schedule/ScheduleManagerExtensions.h"

#include "Runtime/Manager/Schedule/ManagedScheduleManager.h"

namespace Zorvane::ScheduleManagerExtensions {
namespace {

template <class Action>
auto WithId(Action action) {
    // The pack is empty for a `Callback` and holds the delta for an `UpdateCallback`, so one
    // wrapper fits both.
    return [action = std::move(action)](IScheduleEntry& entry, auto... delta) { action(entry.Id(), delta...); };
}

}  // namespace

std::shared_ptr<IScheduleManager> ToManaged(std::shared_ptr<IScheduleManager> manager) {
    return std::make_shared<Internal::ManagedScheduleManager>(std::move(manager));
}

int Schedule(IScheduleManager& manager, float interval, std::function<void(int)> action) {
    return manager.Schedule(interval, WithId(std::move(action)))->Id();
}

int ScheduleOnce(IScheduleManager& manager, float delay, std::function<void(int)> action) {
    return manager.ScheduleOnce(delay, WithId(std::move(action)))->Id();
}

int ScheduleUpdate(IScheduleManager& manager, std::function<void(int, float)> action) {
    return manager.ScheduleUpdate(WithId(std::move(action)))->Id();
}

Engine::Task<std::shared_ptr<IScheduleEntry>> ScheduleOnceAsync(IScheduleManager& manager, float delay) {
    const Engine::TaskSource<std::shared_ptr<IScheduleEntry>> fired;
    // The entry owns this callback and the task will own the entry, so the callback lets go of the task as it fires.
    manager.ScheduleOnce(delay, [source = std::optional(fired)](IScheduleEntry& entry) mutable {
        // The result is an owning pointer, so the entry outlives its removal from the manager for
        // as long as the task is kept.
        std::exchange(source, std::nullopt)->TrySetResult(entry.shared_from_this());
    });
    // Copies of a source share one task, so the callback's copy completes the task handed out
    // here.
    return fired.GetTask();
}

}  // namespace Zorvane::ScheduleManagerExtensions
