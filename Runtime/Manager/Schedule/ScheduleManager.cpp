/*
 * Keeps timers in a map ordered by id and advances them in one pass per update. Changes to the map
 * go through `_entryArray`, which holds them back during a pass, so callbacks can add and remove
 * timers without disturbing the iteration. Expiry, by contrast, takes effect at once.
 */
#include "Runtime/Manager/Schedule/ScheduleManager.h"

#include <ranges>
#include <vector>

namespace Zorvane {

using namespace Internal;

ScheduleManager::ScheduleManager()
    : _entryArray([this](int id, Entry entry) { _entries.emplace(id, std::move(entry)); },
                  [this](int id) { _entries.erase(id); }) {}

std::shared_ptr<IScheduleEntry> ScheduleManager::Schedule(float interval, Callback action) {
    return Add(std::make_shared<LoopScheduleEntry>(_self.Get(), _counter++, interval, std::move(action)));
}

std::shared_ptr<IScheduleEntry> ScheduleManager::ScheduleOnce(float delay, Callback action) {
    return Add(std::make_shared<OnceScheduleEntry>(_self.Get(), _counter++, delay, std::move(action)));
}

std::shared_ptr<IScheduleEntry> ScheduleManager::ScheduleUpdate(UpdateCallback action) {
    return Add(std::make_shared<UpdateScheduleEntry>(_self.Get(), _counter++, std::move(action)));
}

ScheduleManager::Entry ScheduleManager::Add(Entry entry) {
    _entryArray.Add(entry->Id(), entry);
    return entry;
}

void ScheduleManager::Remove(int id) {
    if (id >= _counter) {
        return;  // A pending removal would cancel the addition of the timer that gets this id.
    }
    if (const auto found = _entries.find(id); found != _entries.end()) {
        // The map may hold the timer until the pass ends, so this flag is what stops it from
        // firing later in the same update.
        found->second->Expire();
    }
    _entryArray.Remove(id);
}

void ScheduleManager::Clear() {
    const auto ids = std::views::keys(_entries);
    // The ids are copied because, outside a pass, `Remove` erases from the map they come from.
    for (const int id : std::vector(ids.begin(), ids.end())) {
        Remove(id);
    }
    _entryArray.Clear();
}

void ScheduleManager::ProcessUpdate(float delta) {
    _entryArray.Defer([&] {
        for (const auto& [id, entry] : _entries) {
            // Tested before and after: an earlier callback may have expired this timer, and its
            // own update may do so now.
            if (!entry->IsExpired()) {
                entry->ProcessUpdate(delta);
            }
            if (entry->IsExpired()) {
                _entryArray.Remove(id);
            }
        }
    });
}

}  // namespace Zorvane
