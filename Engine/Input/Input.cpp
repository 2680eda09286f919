/*
 * Answers questions about input from one shared InputSystem and lets a window feed it events. The
 * Feed functions change nothing at once: each queues a closure that later receives the
 * InputSystem. Held keys stay set until an event clears them, whereas presses, releases and text
 * are read from the frame's own record.
 */
#include "Engine/Input/Input.h"

#include "Engine/Input/InputSystem.h"

namespace Engine::Input {
namespace {

InputSystem& State() {
    return Shared<InputSystem>();
}

std::size_t IndexOf(KeyCode key) {
    return static_cast<std::size_t>(key);
}

}  // namespace

Vector2 PointerPosition() {
    return State().position;
}

bool IsPointerHeld() {
    return State().IsPointerHeld();
}

bool WasPointerPressed() {
    return State().frame.pressed;
}

bool WasPointerReleased() {
    return State().frame.released;
}

bool IsPointerOnUI() {
    return State().pointerOnUI;
}

bool IsKeyHeld(KeyCode key) {
    return key != KeyCode::None && State().keysHeld.test(IndexOf(key));
}

bool WasKeyPressed(KeyCode key) {
    return key != KeyCode::None && State().frame.keysPressed.test(IndexOf(key));
}

const std::string& TypedText() {
    return State().frame.text;
}

void SetMultiTouchEnabled(bool enabled) {
    State().multiTouch = enabled;
}

namespace Feed {

void PointerDown(Vector2 position, int finger) {
    State().Queue([=](InputSystem& input) { input.PointerDown(position, finger); });
}

void PointerMove(Vector2 position, int finger) {
    State().Queue([=](InputSystem& input) { input.PointerMove(position, finger); });
}

void PointerUp(Vector2 position, int finger) {
    State().Queue([=](InputSystem& input) { input.PointerUp(position, finger); });
}

void Wheel(Vector2 notches) {
    // The position is read when the event runs, not when it is queued.
    State().Queue([=](InputSystem& input) { UIPointer::Wheel(input.position, notches); });
}

void KeyDown(KeyCode key) {
    State().Queue([=](InputSystem& input) {
        input.keysHeld.set(IndexOf(key));
        // Kept apart from keysHeld, so a key that goes down and up within one frame still counts
        // as pressed.
        input.frame.keysPressed.set(IndexOf(key));
    });
}

void KeyUp(KeyCode key) {
    State().Queue([=](InputSystem& input) { input.keysHeld.reset(IndexOf(key)); });
}

void Text(std::string_view utf8) {
    // The view may not outlive this call, so the closure owns a copy.
    State().Queue([text = std::string(utf8)](InputSystem& input) { input.frame.text += text; });
}

void Cancel() {
    State().Queue(&InputSystem::Cancel);
}

}  // namespace Feed
}  // namespace Engine::Input
