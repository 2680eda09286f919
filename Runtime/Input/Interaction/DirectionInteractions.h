#pragma once

#include <map>
#include <memory>

#include "Runtime/Input/IInputDetector.h"
#include "Runtime/Input/IInputInteraction.h"
#include "Runtime/Input/Internal/TriggerEntries.h"
#include "Runtime/Utility/IJoystick.h"
#include "Runtime/Utility/MoveDirection.h"

namespace Zorvane {

/// Reads a direction in each update. It performs on every change, but for the release to zero.
class VectorInteraction : public InputInteraction<Engine::Vector2> {
public:
    Engine::Vector2 Value() const override { return _value; }
    void ProcessUpdate(float delta) override;

protected:
    virtual Engine::Vector2 Read() const = 0;

private:
    Engine::Vector2 _value{0};  ///< In the units of `Read`, as of the last update.
};

/// The sum of the directions whose detectors are triggered. Disposing it leaves the detectors alone.
class DirectionInteraction final : public VectorInteraction {
public:
    using Detectors = std::map<MoveDirection, std::shared_ptr<IInputDetector>>;

    explicit DirectionInteraction(Detectors detectors) : _detectors(std::move(detectors)) {}

    void Dispose() override {}

private:
    Engine::Vector2 Read() const override;

    Detectors _detectors;
};

/// The latest movement of a drag over a UI element, in pixels; zero when that was no longer than `minDistance`.
class DragDirectionInteraction final : public VectorInteraction {
public:
    DragDirectionInteraction(Engine::EventTrigger& trigger, float minDistance);

    void Dispose() override { _entries.Clear(); }

private:
    Engine::Vector2 Read() const override { return _lastDelta; }

    Internal::TriggerEntries _entries;
    Engine::Vector2 _lastDelta{0};  ///< Screen pixels.
};

/// The direction that a joystick reported last.
class JoystickDirectionInteraction final : public VectorInteraction {
public:
    explicit JoystickDirectionInteraction(IJoystick& joystick);
    ~JoystickDirectionInteraction() override { _handle.Dispose(); }

    void Dispose() override { _handle.Dispose(); }

private:
    Engine::Vector2 Read() const override { return _lastDirection; }

    ObserverHandle _handle;
    Engine::Vector2 _lastDirection{0};  ///< Each axis -1 to 1.
};

/// Keeps only the larger component of another interaction's direction; on a tie, the vertical one.
class DirectionInteractionNormalizer final : public InputInteraction<Engine::Vector2> {
public:
    explicit DirectionInteractionNormalizer(std::shared_ptr<IInputInteraction<Engine::Vector2>> interaction);
    ~DirectionInteractionNormalizer() override { _handle.Dispose(); }

    Engine::Vector2 Value() const override;
    void ProcessUpdate(float delta) override { _interaction->ProcessUpdate(delta); }
    void Dispose() override;

private:
    std::shared_ptr<IInputInteraction<Engine::Vector2>> _interaction;
    ObserverHandle _handle;
};

}  // namespace Zorvane
