#include "Engine/Render/GlContext.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <SDL.h>
#include <fmt/format.h>

#include <stdexcept>
#include <utility>

namespace Engine {
namespace {

/// The video system and the OpenGL driver stay until the process ends: a driver that is unloaded leaks its memory.
void StartVideo() {
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(fmt::format("There is no display to open a window on ({})", SDL_GetError()));
    }
}

/// Loads the driver through a display of its own that needs no window system. That display is kept, as the driver is:
/// ending it would unload what the window is about to load again.
void LoadDriver() {
    void* const library = SDL_LoadObject("libEGL.so.1");
    const auto find = [library](const char* name) { return library ? SDL_LoadFunction(library, name) : nullptr; };
    auto* const getDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYPROC>(find("eglGetPlatformDisplay"));
    auto* const initialize = reinterpret_cast<PFNEGLINITIALIZEPROC>(find("eglInitialize"));
    if (!getDisplay || !initialize) {
        return;
    }
    const EGLDisplay display = getDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display != EGL_NO_DISPLAY) {
        initialize(display, nullptr, nullptr);
    }
}

}  // namespace

GlContext::~GlContext() {
    if (_opening) {
        _opening->wait();
    }
    if (_driverAhead) {
        _driverAhead->wait();
    }
    if (_context) {
        SDL_GL_DeleteContext(_context);
    }
    if (_window) {
        SDL_DestroyWindow(_window);
    }
}

void GlContext::LoadDriverAhead() {
    if (!_driverAhead && !_context && !_opening) {
        _driverAhead = std::async(std::launch::async, LoadDriver);
    }
}

void GlContext::ConnectToDisplay() {
    // Left to itself, SDL ends up on a driver that shows nothing. The environment can still name any driver.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    StartVideo();
}

void GlContext::PlanWindow(const std::string& title, Vector2Int size) {
    if (_context || _opening) {
        throw std::logic_error("A window must be planned before anything is drawn, and only once");
    }
    ConnectToDisplay();
    // Making the window loads the driver, unless it has been loaded ahead, and that takes as long as starting the rest
    // of the game. The context is let go of at once, for the thread that draws to take.
    _opening = std::async(std::launch::async, [this, title, size] {
        Open(title, size, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
        SDL_GL_MakeCurrent(_window, nullptr);
        // What SDL keeps for each thread, such as its last error, is not freed for threads that it did not make.
        SDL_TLSCleanup();
    });
}

void GlContext::EnsureOpen() {
    if (_opening) {
        std::future<void> opening = std::move(*std::exchange(_opening, std::nullopt));
        opening.get();
        if (SDL_GL_MakeCurrent(_window, _context) != 0) {
            throw std::runtime_error(fmt::format("OpenGL ES 3 is not available ({})", SDL_GetError()));
        }
        SDL_ShowWindow(_window);
        _shown = true;
        return;
    }
    if (_context) {
        return;
    }
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Nobody would read the quit event that they post.
    StartVideo();
    Open({}, {1, 1}, SDL_WINDOW_HIDDEN);
}

void GlContext::Open(const std::string& title, Vector2Int size, std::uint32_t flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    if (!_window && SDL_GL_LoadLibrary(nullptr) == 0) {
        _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                   flags | SDL_WINDOW_OPENGL);
    }
    _context = _window ? SDL_GL_CreateContext(_window) : nullptr;
    if (!_context) {
        throw std::runtime_error(fmt::format("OpenGL ES 3 is not available ({})", SDL_GetError()));
    }
}

}  // namespace Engine
