#pragma once

#include <cmath>

#include "Engine/UI/Canvas.h"
#include "Engine/UI/PointerHandlers.h"
#include "Engine/UI/RectTransform.h"
#include "Runtime/Utility/IJoystick.h"

namespace Zorvane {

/// An on-screen thumb-stick. Its own rectangle takes the presses; `_background` is a child of it, and `_handle` a
/// child of that.
class JoystickView : public Engine::Component,
                     public ObserverManager<JoystickObserver, IJoystick>,
                     public Engine::IPressHandler,
                     public Engine::IDragHandler {
public:
    static void Describe(Engine::TypeBuilder<JoystickView>& type);

    JoystickType Type() const override { return _type; }
    void SetType(JoystickType type) override;
    JoystickAxis Axis() const override { return _axis; }
    void SetAxis(JoystickAxis axis) override { _axis = axis; }
    float HandleRange() const override { return _handleRange; }
    void SetHandleRange(float range) override { _handleRange = std::abs(range); }
    float DeadZone() const override { return _deadZone; }
    void SetDeadZone(float deadZone) override { _deadZone = std::abs(deadZone); }
    float MoveThreshold() const override { return _moveThreshold; }
    void SetMoveThreshold(float threshold) override { _moveThreshold = threshold; }
    bool SnapX() const override { return _snapX; }
    void SetSnapX(bool snap) override { _snapX = snap; }
    bool SnapY() const override { return _snapY; }
    void SetSnapY(bool snap) override { _snapY = snap; }

    Engine::Vector2 Direction() const override { return {Horizontal(), Vertical()}; }
    float Horizontal() const { return _snapX ? Snap(_input.x, _input.y) : _input.x; }
    float Vertical() const { return _snapY ? Snap(_input.y, _input.x) : _input.y; }

    /// Where the background rests, as an anchored position.
    void SetBackgroundPosition(Engine::Vector2 position);
    void SetBackgroundSize(Engine::Vector2 size) { _background->SetSizeDelta(size); }
    void SetHandleSize(Engine::Vector2 size) { _handle->SetSizeDelta(size); }

    void OnPressed(const Engine::PointerEvent& event) override;
    void OnDragged(const Engine::PointerEvent& event) override;
    void OnReleased(const Engine::PointerEvent& event) override;

protected:
    void OnCreated() override;
    void OnDisabled() override;

private:
    void Validate() const;
    Engine::Vector2 ToAnchoredPosition(Engine::Vector2 screenPoint) const;
    Engine::Vector2 ReadOffset(Engine::Vector2 screenPoint, Engine::Vector2 radius) const;
    float Snap(float component, float other) const;
    void Release();
    void SetInput(Engine::Vector2 input);

    Engine::Ref<Engine::RectTransform> _background;
    Engine::Ref<Engine::RectTransform> _handle;
    JoystickAxis _axis = JoystickAxis::Both;
    JoystickType _type = JoystickType::Fixed;
    float _handleRange = 1;    ///< A share of the background's half size that the handle may travel.
    float _deadZone = 0;       ///< A share of the reach, 0 to 1, within which the input is zero.
    float _moveThreshold = 1;  ///< A share of the reach beyond which a dynamic joystick follows the finger.
    bool _snapX = false;
    bool _snapY = false;

    bool _initialized = false;
    bool _held = false;
    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Vector2 _originalPosition{0};  ///< Canvas units, anchored: where the background rests.
    Engine::Vector2 _input{0};             ///< Each axis -1 to 1.
};

}  // namespace Zorvane
