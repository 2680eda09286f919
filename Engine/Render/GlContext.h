#pragma once

#include <future>
#include <optional>
#include <string>
#include <utility>

#include "Engine/Core/Math.h"

struct SDL_Window;

namespace Engine {

/// The application's OpenGL ES 3 context, and the window that it belongs to. Failing to get one throws.
class GlContext {
public:
    GlContext() = default;
    GlContext(const GlContext&) = delete;
    /// Waits for a window that is still being made.
    ~GlContext();

    /// Starts loading the graphics driver on another thread, so that connecting to the display, which takes a while
    /// too, is done meanwhile. Loading the driver is most of what opening a window costs. Where the driver cannot be
    /// loaded without a window system, the window loads it as it opens.
    void LoadDriverAhead();
    /// Connects to the display, so that it can be asked about before a window is opened.
    static void ConnectToDisplay();
    /// Connects, and starts making a hidden window of that size with its context on another thread, so that work that
    /// needs no graphics is done meanwhile. Nothing else may use the display until the context is open.
    void PlanWindow(const std::string& title, Vector2Int size);

    /// Unless a context is open, opens the planned window, waiting for it to be made, or, without one, makes a
    /// context that needs no display. The context is then the calling thread's.
    void EnsureOpen();

    /// Null when drawing goes off the screen.
    SDL_Window* ShownWindow() const { return _shown ? _window : nullptr; }

private:
    void Open(const std::string& title, Vector2Int size, std::uint32_t flags);

    std::optional<std::future<void>> _opening;      ///< The planned window, being made.
    std::optional<std::future<void>> _driverAhead;  ///< The driver, being loaded.
    bool _shown = false;
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
};

}  // namespace Engine
