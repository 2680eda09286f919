#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Core/Math.h"

struct SDL_Window;
union SDL_Event;

namespace Engine {

/// Shows the running application in a window that can be resized. The mouse is the finger, and minimising the window
/// sends the app to the background.
class Window {
public:
    /// Without a size, it takes the design screen's shape and fits the desktop. Throws when there is no display or no
    /// OpenGL ES 3.
    Window(const std::string& title, std::optional<Vector2Int> size);

    /// Steps and draws the application at its target frame rate, until the window is closed.
    void Run();

private:
    using Clock = std::chrono::steady_clock;

    void Handle(const SDL_Event& event);
    void HandleWindowEvent(int kind);
    void UpdateScreenSize() const;
    Vector2 ToScreen(int x, int y) const;
    void SleepUntilNextFrame();

    SDL_Window* _window;
    bool _closed = false;
    Clock::time_point _frameDue;
};

/// Reads a size written as "720x1280", and throws for anything else.
Vector2Int ParseScreenSize(std::string_view text);

}  // namespace Engine
