#include "Runtime/Auxiliary/JoystickView.h"

#include <stdexcept>

#include "Engine/Core/Log.h"

using namespace Engine;

namespace Zorvane {
namespace {

constexpr Vector2 Centre(0.5f);

/// A snapped component is 0 while the input points within this many degrees of the other axis.
constexpr float SnapAngle = 22.5f;

}  // namespace

void JoystickView::Describe(TypeBuilder<JoystickView>& type) {
    type.Base<Component, IJoystick>()
        .Field("_background", &JoystickView::_background)
        .Field("_handle", &JoystickView::_handle)
        .Field("_axis", &JoystickView::_axis)
        .Field("_type", &JoystickView::_type)
        .Field("_handleRange", &JoystickView::_handleRange)
        .Field("_deadZone", &JoystickView::_deadZone)
        .Field("_moveThreshold", &JoystickView::_moveThreshold)
        .Field("_snapX", &JoystickView::_snapX)
        .Field("_snapY", &JoystickView::_snapY)
        .Validate(&JoystickView::Validate);
}

void JoystickView::Validate() const {
    if (_background && _background->Owner().Parent() != &Owner()) {
        throw std::invalid_argument("Background must be children of this");
    }
    if (_background && _handle && _handle->Owner().Parent() != &_background->Owner()) {
        throw std::invalid_argument("Handle must be children of background");
    }
    if (_handleRange < 0) {
        throw std::invalid_argument("Handle range must not be negative");
    }
    if (_deadZone < 0) {
        throw std::invalid_argument("Dead zone must not be negative");
    }
}

void JoystickView::OnCreated() {
    _canvas = Owner().GetComponentInParent<Canvas>();
    if (!_canvas) {
        Log::Error("The Joystick is not placed inside a canvas");
    }
    _background->SetPivot(Centre);
    _handle->SetAnchors(Centre, Centre);
    _handle->SetPivot(Centre);
    _handle->SetAnchoredPosition({0, 0});
    _originalPosition = _background->AnchoredPosition();
    _initialized = true;
}

void JoystickView::OnDisabled() {
    if (_held) {
        Release();  // It will not hear of the finger's lifting.
    }
}

void JoystickView::SetType(JoystickType type) {
    if (std::exchange(_type, type) != type && _initialized && type == JoystickType::Fixed) {
        _background->SetAnchoredPosition(_originalPosition);
    }
}

void JoystickView::SetBackgroundPosition(Vector2 position) {
    _originalPosition = position;
    _background->SetAnchoredPosition(position);
}

void JoystickView::OnPressed(const PointerEvent& event) {
    if (_type != JoystickType::Fixed) {
        _background->SetAnchoredPosition(ToAnchoredPosition(event.position));
    }
    OnDragged(event);
}

void JoystickView::OnDragged(const PointerEvent& event) {
    _held = true;
    const Vector2 radius = _background->Size() / 2.0f;
    const Vector2 offset = ReadOffset(event.position, radius);
    const float length = glm::length(offset);
    const Vector2 direction = Math::Normalized(offset);
    if (_type == JoystickType::Dynamic && length > _moveThreshold) {
        const Vector2 excess = radius * direction * (length - _moveThreshold);
        _background->SetAnchoredPosition(_background->AnchoredPosition() + excess);
    }
    if (length <= _deadZone) {
        SetInput({0, 0});
    } else {
        SetInput(length > 1 ? direction : offset);
    }
}

void JoystickView::OnReleased(const PointerEvent&) {
    Release();
}

Vector2 JoystickView::ToAnchoredPosition(Vector2 screenPoint) const {
    const RectTransform& area = RequireComponent<RectTransform>();
    if (!area.ContainsScreenPoint(screenPoint)) {
        return {0, 0};
    }
    return area.ScreenToLocal(screenPoint) + (area.Pivot() - _background->AnchorMax()) * area.Size();
}

Vector2 JoystickView::ReadOffset(Vector2 screenPoint, Vector2 radius) const {
    const Vector2 pixels = screenPoint - Vector2(_background->Owner().Position());
    const Vector2 reach = radius * _canvas->ScaleFactor();
    return {_axis != JoystickAxis::Vertical && reach.x > 0 ? pixels.x / reach.x : 0,
            _axis != JoystickAxis::Horizontal && reach.y > 0 ? pixels.y / reach.y : 0};
}

float JoystickView::Snap(float component, float other) const {
    const float offOtherAxis = glm::degrees(std::atan2(std::abs(component), std::abs(other)));
    return _axis == JoystickAxis::Both && offOtherAxis < SnapAngle ? 0 : glm::sign(component);
}

void JoystickView::Release() {
    _held = false;
    _background->SetAnchoredPosition(_originalPosition);
    SetInput({0, 0});
}

void JoystickView::SetInput(Vector2 input) {
    _input = input;
    _handle->SetAnchoredPosition(input * _background->Size() / 2.0f * _handleRange);
    Notify(&JoystickObserver::OnDirectionChanged, Direction());
}

}  // namespace Zorvane
