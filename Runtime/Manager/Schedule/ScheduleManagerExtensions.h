#pragma once

#include "Engine/Core/Task.h"
#include "Runtime/Manager/Schedule/IScheduleManager.h"

namespace Zorvane::ScheduleManagerExtensions {

/// A view whose `Clear` removes only the timers scheduled through it.
std::shared_ptr<IScheduleManager> ToManaged(std::shared_ptr<IScheduleManager> manager);

// These answer the new timer's id, and give the callback that id in place of the entry.
int Schedule(IScheduleManager& manager, float interval, std::function<void(int id)> action);
int ScheduleOnce(IScheduleManager& manager, float delay, std::function<void(int id)> action);
int ScheduleUpdate(IScheduleManager& manager, std::function<void(int id, float delta)> action);

/// Completes when the timer fires; never, when it is removed first.
Engine::Task<std::shared_ptr<IScheduleEntry>> ScheduleOnceAsync(IScheduleManager& manager, float delay);

}  // namespace Zorvane::ScheduleManagerExtensions
