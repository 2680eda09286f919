/*
 * Scrolls a child by changing its local position along one axis. A drag sets the offset straight
 * from the pointer, with ever less effect past the ends, while OnLateUpdate measures the speed.
 * Once the drag is over, OnLateUpdate lets the content coast on with that speed and pulls it back
 * within Limit. A press, the wheel and CenterOn each stop the coasting first or last, so no old
 * speed carries on after them.
 */
#include "Engine/UI/ScrollView.h"

#include <cmath>

#include "Engine/Core/Time.h"

namespace Engine {
namespace {

// Lengths are canvas units.
constexpr float Threshold = 18;
constexpr float WheelStep = 160;
constexpr float SlowestSpeed = 8;

// Rates at which something dies away, per second.
constexpr float Friction = 2.5f;
constexpr float FrictionPastEnd = 30;
constexpr float Spring = 14;
constexpr float VelocityMemory = 25;

float Decay(float rate, float seconds) {
    return std::exp(-rate * seconds);
}

/// How far the content follows a finger that has gone `excess` past the end: ever less, and never half the view.
float RubberBand(float excess, float viewLength) {
    // An excess of 100 in a view of 400 gives 100 / 2.5 = 40; the sign of the excess is kept.
    return excess / (2 + 2 * std::abs(excess) / std::max(viewLength, 1.0f));
}

}  // namespace

void ScrollView::Describe(TypeBuilder<ScrollView>& type) {
    type.Base<RectClip>()
        .Field("content", &ScrollView::_content)
        .Field("horizontal", &ScrollView::_horizontal)
        .Validate(&ScrollView::CheckContent);
}

void ScrollView::CenterOn(const RectTransform& target) {
    const float middle = RequireComponent<RectTransform>().LocalRect().Center()[Axis()];
    SetOffset(Limit(Offset() + middle - ToLocal(target.ScreenBounds().Center())));
    StopMovement();
}

void ScrollView::StopMovement() {
    _velocity = 0;
}

bool ScrollView::IsMoving() const {
    return _dragging || _velocity != 0 || std::abs(Limit(Offset()) - Offset()) > 0.01f;
}

void ScrollView::OnPressed(const PointerEvent&) {
    StopMovement();
}

float ScrollView::DragThreshold() const {
    // The threshold is wanted in screen pixels: at a world scale of 2, 18 units become 36.
    return Threshold * Owner().WorldScale().x;
}

void ScrollView::OnDragStarted(const PointerEvent& event) {
    _dragging = true;
    _velocity = 0;
    _lastOffset = Offset();
    // Taken from where the pointer was before the movement that began the drag. OnDragged follows
    // with the same event, so the content moves by that last delta and does not jump by the whole
    // threshold.
    _grip = Offset() - ToLocal(event.position - event.delta);
}

void ScrollView::OnDragged(const PointerEvent& event) {
    const float wanted = _grip + ToLocal(event.position);
    const float limited = Limit(wanted);
    SetOffset(limited + RubberBand(wanted - limited, RequireComponent<RectTransform>().Size()[Axis()]));
}

void ScrollView::OnDragEnded(const PointerEvent&) {
    // The velocity is kept, for Coast to use as the fling.
    _dragging = false;
}

void ScrollView::OnWheel(Vector2 notches) {
    StopMovement();
    SetOffset(Limit(Offset() + WheelStep * (_horizontal ? notches.y - notches.x : -notches.y)));
}

void ScrollView::OnLateUpdate() {
    const float seconds = Time::UnscaledDelta();
    if (!_content || seconds <= 0) {
        return;
    }
    if (_dragging) {
        // Measured every frame, not in OnDragged, which is not called while the pointer rests:
        // holding still lets the speed die away before the finger lifts. At 60 frames a second the
        // old velocity keeps a weight of about 0.66.
        const float speed = (Offset() - std::exchange(_lastOffset, Offset())) / seconds;
        _velocity = glm::mix(speed, _velocity, Decay(VelocityMemory, seconds));
    } else if (IsMoving()) {
        Coast(seconds);
    }
}

void ScrollView::OnDisabled() {
    _dragging = false;
    StopMovement();
}

void ScrollView::CheckContent() const {
    if (!_content || _content->Owner().Parent() != &Owner()) {
        throw std::invalid_argument("a scroll view's content must be a child with a RectTransform");
    }
}

float ScrollView::Offset() const {
    return _content->Owner().LocalPosition()[Axis()];
}

void ScrollView::SetOffset(float offset) {
    Vector3 position = _content->Owner().LocalPosition();
    position[Axis()] = offset;
    _content->Owner().SetLocalPosition(position);
}

float ScrollView::Limit(float offset) const {
    const Rect& view = RequireComponent<RectTransform>().LocalRect();
    const Rect& content = _content->LocalRect();
    // At the lowest offset the upper edges meet, at the highest the lower ones. A view from -200
    // to 200 with content from -1000 to 0 allows 200 to 800.
    const float lowest = (view.max - content.max)[Axis()];
    const float highest = (view.min - content.min)[Axis()];
    if (lowest <= highest) {
        return std::clamp(offset, lowest, highest);
    }
    // Pivot 1 gives `lowest`, which aligns the upper edges; pivot 0 gives `highest`, which aligns
    // the lower ones.
    return glm::mix(highest, lowest, _content->Pivot()[Axis()]);  // Short content rests at its pivot's side.
}

float ScrollView::ToLocal(Vector2 screenPoint) const {
    return RequireComponent<RectTransform>().ScreenToLocal(screenPoint)[Axis()];
}

void ScrollView::Coast(float seconds) {
    const float offset = Offset() + _velocity * seconds;
    const float limited = Limit(offset);
    const float excess = (offset - limited) * Decay(Spring, seconds);
    // The decay alone would only creep towards the end, so the last half unit is skipped.
    SetOffset(std::abs(excess) < 0.5f ? limited : limited + excess);
    // Within the ends Limit returns the offset itself, so the excess is exactly 0 there.
    _velocity *= Decay(excess == 0 ? Friction : FrictionPastEnd, seconds);
    if (std::abs(_velocity) < SlowestSpeed) {
        StopMovement();
    }
}

}  // namespace Engine
