#pragma once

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
    ~GlContext();

    /// Connects to the display, so that it can be asked about before a window is opened.
    static void ConnectToDisplay();
    /// Connects, and has the context made with a window of that size when it is first needed, so that work that needs
    /// no graphics can be done first.
    void PlanWindow(const std::string& title, Vector2Int size);

    /// Unless a context is open, opens the planned window or, without one, makes a context that needs no display.
    void EnsureOpen();

    /// Null when drawing goes off the screen.
    SDL_Window* ShownWindow() const { return _shown ? _window : nullptr; }

private:
    void Open(const std::string& title, Vector2Int size, std::uint32_t flags);

    std::optional<std::pair<std::string, Vector2Int>> _plannedWindow;  ///< Its title and size.
    bool _shown = false;
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
};

}  // namespace Engine
