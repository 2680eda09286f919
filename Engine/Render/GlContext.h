#pragma once

#include <string>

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
    void OpenWindow(const std::string& title, Vector2Int size);

    /// Unless a window is open, makes a context that needs no display.
    void EnsureOpen();

    /// Null when drawing goes off the screen.
    SDL_Window* ShownWindow() const { return _shown ? _window : nullptr; }

private:
    void Open(const std::string& title, Vector2Int size, std::uint32_t flags);

    bool _shown = false;
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
};

}  // namespace Engine
