/*
 * Times a press from update to update and performs at most once before the release.
 */
#include "Runtime/Input/Interaction/ButtonInteractions.h"

namespace Zorvane {

void HoldInteraction::ProcessUpdate(float delta) {
    if (!_detector->IsTriggered()) {
        _performed = false;
        _elapsed = 0;
        return;
    }
    // With a duration of 0.5 and updates of 0.2, the third one performs, at 0.6; with a duration
    // of zero, the first does.
    _elapsed += delta;
    if (_elapsed >= _duration && !_performed) {
        _performed = true;
        Perform(true);
    }
}

}  // namespace Zorvane
