#pragma once

#include "Engine/Core/Math.h"

namespace Engine {

struct PointerEvent {
    Vector2 position{0};       ///< Screen pixels from the bottom left.
    Vector2 delta{0};          ///< Screen pixels since this pointer's previous event.
    Vector2 pressPosition{0};  ///< Screen pixels: where its latest press began.
    int finger = 0;            ///< The finger's number.
};

/// The root of the UI's pointer interfaces. A rectangle on a canvas catches the pointer when an enabled component of
/// its object implements one of them; it needs no picture, and pictures and texts alone catch nothing.
///
/// The topmost such rectangle is hit. Each kind of event goes to the nearest object, from that one upwards, that
/// handles the kind: so a button in a scroll view is pressed, and the scroll view dragged.
class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;
};

class IPressHandler : public virtual IPointerHandler {
public:
    virtual void OnPressed(const PointerEvent&) {}
    /// Wherever the press ends, or as soon as another object starts to be dragged by it.
    virtual void OnReleased(const PointerEvent&) {}
    /// After the release, when that happened over the pressed object.
    virtual void OnClicked(const PointerEvent&) {}
};

class IDragHandler : public virtual IPointerHandler {
public:
    /// How many screen pixels a press must travel to become a drag.
    virtual float DragThreshold() const { return 0; }

    virtual void OnDragStarted(const PointerEvent&) {}
    /// For each movement; not while the pointer rests.
    virtual void OnDragged(const PointerEvent&) {}
    virtual void OnDragEnded(const PointerEvent&) {}
};

class IHoverHandler : public virtual IPointerHandler {
public:
    virtual void OnPointerEntered(const PointerEvent&) {}
    virtual void OnPointerExited(const PointerEvent&) {}
};

class IWheelHandler : public virtual IPointerHandler {
public:
    /// Positive y is away from the user.
    virtual void OnWheel(Vector2 notches) = 0;
};

}  // namespace Engine
