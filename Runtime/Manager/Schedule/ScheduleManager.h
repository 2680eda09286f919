#pragma once

#include <map>

#include "Runtime/Algorithm/LazyArray.h"
#include "Runtime/Core/Lifeline.h"
#include "Runtime/Manager/Schedule/IScheduleManager.h"
#include "Runtime/Manager/Schedule/ScheduleEntries.h"

namespace Zorvane {

/// Each owner makes and advances its own. Timers fire in the order they were scheduled, and ids are never reused.
class ScheduleManager final : public IScheduleManager {
public:
    ScheduleManager();

    std::shared_ptr<IScheduleEntry> Schedule(float interval, Callback action) override;
    std::shared_ptr<IScheduleEntry> ScheduleOnce(float delay, Callback action) override;
    std::shared_ptr<IScheduleEntry> ScheduleUpdate(UpdateCallback action) override;
    void Remove(int id) override;
    void Clear() override;
    void ProcessUpdate(float delta) override;

private:
    using Entry = std::shared_ptr<Internal::BaseScheduleEntry>;

    Entry Add(Entry entry);

    std::map<int, Entry> _entries;
    LazyArray<int, Entry> _entryArray;
    int _counter = 0;  ///< The next entry's id.
    Lifeline<IScheduleManager> _self{*this};
};

}  // namespace Zorvane
