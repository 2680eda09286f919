/*
 * Turns triggered detectors, drags and joystick reports into direction vectors. The drag and
 * joystick sources only store what their events bring; the shared ProcessUpdate samples it through
 * Read, compares it with the last sample and decides whether to perform. The normalizer wraps
 * another interaction and reduces whatever passes through it to one axis.
 */
#include "Runtime/Input/Interaction/DirectionInteractions.h"

#include "Runtime/Utility/PointUtils.h"

using namespace Engine;

namespace Zorvane {
namespace {

// (0.6, -0.8) becomes (0, -0.8), sign kept, and (1, 1) becomes (0, 1).
Vector2 DominantAxis(Vector2 direction) {
    return glm::abs(direction.x) > glm::abs(direction.y) ? Vector2(direction.x, 0) : Vector2(0, direction.y);
}

}  // namespace

void VectorInteraction::ProcessUpdate(float) {
    // Stores the new value before performing, so an observer that asks Value gets the one it is
    // handed.
    const Vector2 previous = std::exchange(_value, Read());
    if (!PointUtils::AreSame(_value, previous) && !PointUtils::AreSame(_value, Vector2(0))) {
        Perform(_value);
    }
}

Vector2 DirectionInteraction::Read() const {
    Vector2 sum(0);
    for (const auto& [direction, detector] : _detectors) {
        if (detector->IsTriggered()) {
            sum += MoveDirectionExtensions::ToVector2(direction);
        }
    }
    return sum;
}

DragDirectionInteraction::DragDirectionInteraction(EventTrigger& trigger, float minDistance) : _entries(trigger) {
    const auto reset = [this](const PointerEvent&) { _lastDelta = Vector2(0); };
    _entries.Add(PointerEventType::BeginDrag, reset);
    _entries.Add(PointerEventType::EndDrag, reset);
    _entries.Add(PointerEventType::Drag, [this, minDistance](const PointerEvent& event) {
        // Compares squares to spare a root. With a minimum of 10, (6, 8) is exactly 10 long and
        // gives zero, while (6, 9) is kept until another event replaces it.
        _lastDelta = glm::dot(event.delta, event.delta) > minDistance * minDistance ? event.delta : Vector2(0);
    });
}

JoystickDirectionInteraction::JoystickDirectionInteraction(IJoystick& joystick) {
    _handle.AddObserver(joystick, {.OnDirectionChanged = [this](Vector2 direction) { _lastDirection = direction; }});
}

DirectionInteractionNormalizer::DirectionInteractionNormalizer(std::shared_ptr<IInputInteraction<Vector2>> interaction)
    : _interaction(std::move(interaction)) {
    _handle.AddObserver(*_interaction, {.OnPerformed = [this](Vector2 value) { Perform(DominantAxis(value)); }});
}

Vector2 DirectionInteractionNormalizer::Value() const {
    return DominantAxis(_interaction->Value());
}

void DirectionInteractionNormalizer::Dispose() {
    _handle.Dispose();
    _interaction->Dispose();
}

}  // namespace Zorvane
