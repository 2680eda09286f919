/*
 * Forwards timers to a shared manager and remembers their ids, so that clearing this view leaves
 * other clients' timers alone. One-shot ids are forgotten as they fire; the others stay until
 * removed through this view.
 */
#include "Runtime/Manager/Schedule/ManagedScheduleManager.h"

#include <utility>

namespace Zorvane::Internal {

std::shared_ptr<IScheduleEntry> ManagedScheduleManager::Schedule(float interval, Callback action) {
    return Remember(_manager->Schedule(interval, std::move(action)));
}

std::shared_ptr<IScheduleEntry> ManagedScheduleManager::ScheduleOnce(float delay, Callback action) {
    // The shared manager may hold this callback longer than the view lives. The reference then
    // tests false, and the action still runs.
    return Remember(_manager->ScheduleOnce(delay, [self = _self.Get(), action = std::move(action)](auto& entry) {
        if (self) {
            self->_ids.erase(entry.Id());
        }
        action(entry);
    }));
}

std::shared_ptr<IScheduleEntry> ManagedScheduleManager::ScheduleUpdate(UpdateCallback action) {
    return Remember(_manager->ScheduleUpdate(std::move(action)));
}

void ManagedScheduleManager::Remove(int id) {
    _manager->Remove(id);
    _ids.erase(id);
}

void ManagedScheduleManager::Clear() {
    // The set is emptied before the first removal, so the loop walks a copy that nothing else can
    // change.
    for (const int id : std::exchange(_ids, {})) {
        _manager->Remove(id);
    }
}

std::shared_ptr<IScheduleEntry> ManagedScheduleManager::Remember(std::shared_ptr<IScheduleEntry> entry) {
    _ids.insert(entry->Id());
    return entry;
}

}  // namespace Zorvane::Internal
