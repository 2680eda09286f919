#pragma once

#include <string>
#include <string_view>

#include "Engine/Core/Math.h"

namespace Engine {

// clang-format off
enum class KeyCode {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    LeftArrow, RightArrow, UpArrow, DownArrow, Space, Return, Escape, Backspace,
};
// clang-format on

/// The finger and the keyboard. Positions are screen pixels from the bottom left.
namespace Input {

// The state in this frame. "The pointer" is the mouse, or the first finger that is down.

/// Where it is, or last was.
Vector2 PointerPosition();
bool IsPointerHeld();

/// Whether that happened in this frame, over the UI or not. A very quick tap makes both true.
bool WasPointerPressed();
bool WasPointerReleased();

/// Whether the current press, or the one that has just ended, began on UI that keeps it from the world.
bool IsPointerOnUI();

bool IsKeyHeld(KeyCode key);
bool WasKeyPressed(KeyCode key);

/// The characters typed in this frame, as UTF-8.
const std::string& TypedText();

/// While it is off, a finger that lands when another is down is ignored. It is on at first.
void SetMultiTouchEnabled(bool enabled);

/// How a window, or a test's player, reports what happened. It takes effect at the start of the next frame, in order.
namespace Feed {

void PointerDown(Vector2 position, int finger = 0);
/// Also for a mouse that moves with its button up.
void PointerMove(Vector2 position, int finger = 0);
void PointerUp(Vector2 position, int finger = 0);

/// In notches, at the pointer; positive y is away from the user.
void Wheel(Vector2 notches);

/// A key that repeats may go down again without going up.
void KeyDown(KeyCode key);
void KeyUp(KeyCode key);
void Text(std::string_view utf8);

/// The window was lost: every press ends without a click, and every key goes up. Pausing the app does this too.
void Cancel();

}  // namespace Feed
}  // namespace Input
}  // namespace Engine
