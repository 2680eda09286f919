/*
 * Fills in the detectors that need more than a line: one flips a flag from pointer events, the
 * other asks its parts afresh on each call.
 */
#include "Runtime/Input/Detector/InputDetectors.h"

#include <algorithm>

using namespace Engine;

namespace Zorvane {

EventDetector::EventDetector(EventTrigger& trigger, bool hover) : _entries(trigger) {
    using enum PointerEventType;
    _entries.Add(hover ? PointerEnter : PointerDown, [this](const PointerEvent&) { _isTriggered = true; });
    _entries.Add(hover ? PointerExit : PointerUp, [this](const PointerEvent&) { _isTriggered = false; });
}

bool MultiDetector::IsTriggered() const {
    // Stops at the first triggered part; an empty list gives false.
    return std::ranges::any_of(_detectors, &IInputDetector::IsTriggered);
}

void MultiDetector::Dispose() {
    std::ranges::for_each(_detectors, &IInputDetector::Dispose);
}

}  // namespace Zorvane
