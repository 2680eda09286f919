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
    /// Without a size, it takes the design screen's shape and fits the desktop. The screen has that size at once, but
    /// the window opens only when it is shown or something is drawn: the application can get its first frame ready
    /// meanwhile, while another thread makes the window and loads the graphics driver. Throws when there is no
    /// display.
    Window(const std::string& title, std::optional<Vector2Int> size);
    Window(const Window&) = delete;
    /// Closes the sound too.
    ~Window();

    /// Opens the window unless it is open. Throws when there is no OpenGL ES 3.
    void Show();

    /// Shows the window with the frame that the application is at, then steps and draws the application at its target
    /// frame rate until the window is closed.
    void Run();

    /// Puts what has been drawn on the screen, for a program that runs its own frames. It may then call
    /// `Graphics::Presented`.
    void Present();

    /// Shows the window with the frame that the application is at, drawn and put on the screen as `Run` begins, for a
    /// program that runs its own frames. It may then call `Graphics::Presented`.
    void PresentFirstFrame();

private:
    using Clock = std::chrono::steady_clock;

    void Handle(const SDL_Event& event);
    void HandleWindowEvent(int kind);
    void UpdateScreenSize() const;
    Vector2 ToScreen(int x, int y) const;
    void SleepUntilNextFrame();

    SDL_Window* _window = nullptr;
    bool _closed = false;
    Clock::time_point _frameDue;
};

/// Reads a size written as "720x1280", and throws for anything else.
Vector2Int ParseScreenSize(std::string_view text);

}  // namespace Engine
