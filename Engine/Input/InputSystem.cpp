/*
 * Plays the queued input events at the start of each input phase, turning them into polled state,
 * UI presses and collider presses. Every finger has its own UI pointer, but only the main finger,
 * the one that landed while none held that role, sets the press and release flags and drives the
 * collider press.
 */
#include "Engine/Input/InputSystem.h"

namespace Engine {

void InputSystem::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Input) {
        return;
    }
    frame = {};
    // The queue is emptied before it plays, so an event queued by a handler waits for the next
    // input phase and cannot disturb this loop.
    for (const auto& event : std::exchange(_queue, {})) {
        event(*this);
    }
    if (_mainFinger && !frame.pressed) {
        _colliderPress.Drag();
    }
}

void InputSystem::OnApplicationPause(bool paused) {
    if (paused) {
        Queue(&InputSystem::Cancel);
    }
}

void InputSystem::PointerDown(Vector2 at, int finger) {
    UIPointer& pointer = _fingers.try_emplace(finger, finger).first->second;
    if (IsIgnored(finger) || pointer.IsDown()) {
        return;
    }
    const bool isMain = !_mainFinger;
    if (isMain) {
        _mainFinger = finger;
        position = at;
        frame.pressed = true;
        pointerOnUI = UIPointer::HitTest(at).hidesWorld;
    }
    // The collider is chosen first, because a UI handler may move it.
    if (isMain && !pointerOnUI) {
        _colliderPress.Begin(at);
    }
    pointer.Press(at);
}

void InputSystem::PointerMove(Vector2 at, int finger) {
    if (IsIgnored(finger)) {
        return;
    }
    // While no finger is down, any pointer moves the position; once finger 0 is the main one, a
    // move of finger 1 leaves it alone.
    if (_mainFinger.value_or(finger) == finger) {
        position = at;
    }
    _fingers.try_emplace(finger, finger).first->second.Move(at);
}

void InputSystem::PointerUp(Vector2 at, int finger) {
    const auto found = _fingers.find(finger);
    if (found == _fingers.end() || !found->second.IsDown()) {
        return;
    }
    // The move comes first, so that the press ends where the finger lifted.
    PointerMove(at, finger);
    if (_mainFinger == finger) {
        EndMainPress();
    }
    found->second.Release();
}

void InputSystem::Cancel() {
    keysHeld.reset();
    if (_mainFinger) {
        EndMainPress();
    }
    for (auto& [finger, pointer] : _fingers) {
        pointer.Cancel();
    }
}

void InputSystem::EndMainPress() {
    _mainFinger.reset();
    frame.released = true;
    _colliderPress.End();
}

}  // namespace Engine
