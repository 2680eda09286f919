/*
 * Advances each kind of timer by the deltas its manager feeds it, and runs the callback when one
 * is due.
 */
#include "Runtime/Manager/Schedule/ScheduleEntries.h"

namespace Zorvane::Internal {

void BaseScheduleEntry::Clear() {
    // Marked first, so the timer stays quiet even if the manager is gone or defers the removal.
    Expire();
    if (_manager) {
        _manager->Remove(_id);
    }
}

void LoopScheduleEntry::ProcessUpdate(float delta) {
    BaseScheduleEntry::ProcessUpdate(delta);
    _accumulatedDelta += delta;
    if (_accumulatedDelta >= _interval) {
        // Keeps the remainder: with an interval of 1, a delta of 2.5 fires once and leaves 1.5, so
        // the next update fires again.
        _accumulatedDelta -= _interval;
        _action(*this);
    }
}

void OnceScheduleEntry::ProcessUpdate(float delta) {
    BaseScheduleEntry::ProcessUpdate(delta);
    if (Elapsed() >= _delay) {
        Expire();
        _action(*this);
    }
}

void UpdateScheduleEntry::ProcessUpdate(float delta) {
    BaseScheduleEntry::ProcessUpdate(delta);
    _action(*this, delta);
}

}  // namespace Zorvane::Internal
