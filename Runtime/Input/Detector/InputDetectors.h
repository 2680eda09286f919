/*
 * Offers the raw inputs from which bindings are built, all answering the same yes-or-no question.
 * Pointer detectors remember what the trigger's events last told them, the key detector asks the
 * engine at the moment of the call, and the multi-detector passes the question on to its parts.
 */
#pragma once

#include <memory>
#include <vector>

#include "Engine/Input/Input.h"
#include "Runtime/Input/IInputDetector.h"
#include "Runtime/Input/Internal/TriggerEntries.h"

namespace Zorvane {

/// Triggered while a UI element is pressed or, with `hover`, while the pointer is over it.
class EventDetector : public IInputDetector {
public:
    EventDetector(Engine::EventTrigger& trigger, bool hover);

    bool IsTriggered() const override { return _isTriggered; }
    void Dispose() override { _entries.Clear(); }

private:
    // Its callbacks capture `this`. Since it cannot be copied, neither can the detector, so the
    // pointer stays right.
    Internal::TriggerEntries _entries;
    bool _isTriggered = false;
};

class TouchDetector final : public EventDetector {
public:
    explicit TouchDetector(Engine::EventTrigger& trigger) : EventDetector(trigger, false) {}
};

// Needs no press: it lasts from the pointer's entry to its exit.
class HoverDetector final : public EventDetector {
public:
    explicit HoverDetector(Engine::EventTrigger& trigger) : EventDetector(trigger, true) {}
};

class KeyDetector final : public IInputDetector {
public:
    explicit KeyDetector(Engine::KeyCode code) : _code(code) {}

    bool IsTriggered() const override { return Engine::Input::IsKeyHeld(_code); }
    void Dispose() override {}

private:
    Engine::KeyCode _code;
};

/// Triggered while any of its detectors is.
class MultiDetector final : public IInputDetector {
public:
    explicit MultiDetector(std::vector<std::shared_ptr<IInputDetector>> detectors) : _detectors(std::move(detectors)) {}

    bool IsTriggered() const override;
    void Dispose() override;

private:
    std::vector<std::shared_ptr<IInputDetector>> _detectors;
};

}  // namespace Zorvane
