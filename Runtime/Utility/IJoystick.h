#pragma once

#include <functional>

#include "Engine/Core/Math.h"
#include "Runtime/Core/ObserverManager.h"

namespace Zorvane {

enum class JoystickType {
    Fixed,
    Floating,  ///< Jumps to where the finger lands.
    Dynamic,   ///< The same, and follows a finger that goes beyond the move threshold.
};

enum class JoystickAxis { Both, Horizontal, Vertical };

struct JoystickObserver {
    /// At every press, movement and release.
    std::function<void(Engine::Vector2 direction)> OnDirectionChanged;
};

/// A thumb-stick. Its distances are in radii of its background.
class IJoystick : public IObserverManager<JoystickObserver> {
public:
    virtual JoystickType Type() const = 0;
    virtual void SetType(JoystickType type) = 0;
    virtual JoystickAxis Axis() const = 0;
    virtual void SetAxis(JoystickAxis axis) = 0;

    /// These two are kept without their sign.
    virtual float HandleRange() const = 0;
    virtual void SetHandleRange(float range) = 0;
    virtual float DeadZone() const = 0;
    virtual void SetDeadZone(float deadZone) = 0;

    virtual float MoveThreshold() const = 0;
    virtual void SetMoveThreshold(float threshold) = 0;

    /// A snapped component is -1, 0 or 1. Snapping both gives eight directions of 45 degrees each.
    virtual bool SnapX() const = 0;
    virtual void SetSnapX(bool snap) = 0;
    virtual bool SnapY() const = 0;
    virtual void SetSnapY(bool snap) = 0;

    /// Each component in -1..1.
    virtual Engine::Vector2 Direction() const = 0;
};

}  // namespace Zorvane
