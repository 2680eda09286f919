#include "Runtime/Animation/SpineAnimationUpdater.h"

namespace Zorvane {

void SpineAnimationUpdater::SetUpdateInterval(float interval) {
    _animation->SetEnabled(false);
    _animation->Update(0);
    _scheduleManager.Clear();
    _scheduleManager.Schedule(interval, [this, interval](IScheduleEntry&) { _animation->Update(interval); });
}

}  // namespace Zorvane
