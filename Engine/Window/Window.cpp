/*
 * Runs the application in an SDL window: events become input, and frames are stepped, drawn and
 * paced by sleeping. The constructor only plans the window; `Show` fetches it from the GL context,
 * and `Run`, `PresentFirstFrame` and `Present` go through `Show`. `Screen::Current().size` ties
 * the parts together: it holds the planned size at first and the real pixel size once the window
 * is shown, and mouse positions are scaled to it. Pausing and closing arrive as events too, so the
 * loop tests both again after handling them.
 */
#include "Engine/Window/Window.h"

#include <SDL.h>

#include <charconv>
#include <thread>

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/GlContext.h"
#include "Engine/Render/Graphics.h"

namespace Engine {
namespace {

// Both the window's minimum in `Show` and the lower limit in `ParseScreenSize`. `LargestSide`
// limits only the parser.
constexpr int SmallestSide = 160;
constexpr int LargestSide = 4096;

// One factor scales both sides, so the shape is kept, and the 1.0 stops it from growing. A design
// of 1000x2000 on a 1280x720 desktop has scales 1.152 and 0.324, which gives 324x648.
Vector2Int SizeThatFitsDesktop() {
    constexpr float Share = 0.9f;  // Leaves room for the title bar.
    // Filled in beforehand, so that a failed query still leaves a size to work with.
    SDL_Rect desktop{0, 0, 1280, 720};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const Vector2 scales = Vector2(desktop.w, desktop.h) * Share / Screen::DesignSize;
    return glm::round(Screen::DesignSize * std::min({scales.x, scales.y, 1.0f}));
}

KeyCode ToKeyCode(SDL_Keycode key) {
    static constexpr std::pair<SDL_Keycode, KeyCode> Named[] = {
        {SDLK_LEFT, KeyCode::LeftArrow},  {SDLK_RIGHT, KeyCode::RightArrow}, {SDLK_UP, KeyCode::UpArrow},
        {SDLK_DOWN, KeyCode::DownArrow},  {SDLK_SPACE, KeyCode::Space},      {SDLK_RETURN, KeyCode::Return},
        {SDLK_KP_ENTER, KeyCode::Return}, {SDLK_ESCAPE, KeyCode::Escape},    {SDLK_BACKSPACE, KeyCode::Backspace}};
    // Relies on `KeyCode` running from A to Z without gaps, as SDL's codes do: SDLK_c becomes A +
    // 2.
    if (key >= SDLK_a && key <= SDLK_z) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + key - SDLK_a);
    }
    const auto* named = std::ranges::find(Named, key, [](const auto& entry) { return entry.first; });
    // `Handle` drops a key that comes out as None.
    return named == std::end(Named) ? KeyCode::None : named->second;
}

}  // namespace

Window::Window(const std::string& title, std::optional<Vector2Int> size) {
    // The sound device takes a while to close. Made first, the mixer goes last, and the rest of the engine ends
    // meanwhile.
    AudioMixer& mixer = AudioMixer::Current();
    Shared<GlContext>().LoadDriverAhead();
    // Lets the click that focuses the window also count as a press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    GlContext::ConnectToDisplay();
    const Vector2Int planned = size ? *size : SizeThatFitsDesktop();
    Shared<GlContext>().PlanWindow(title, planned);
    // Lets the first frame be laid out before there is a window. `UpdateScreenSize` replaces it
    // with the real size.
    Screen::Current().size = planned;
    mixer.SetDevice(nullptr);  // After an earlier window's device has closed.
    mixer.SetDevice(AudioDevice::OpenDefaultAhead());
}

Window::~Window() {
    AudioMixer::Current().CloseDevice();
}

void Window::Show() {
    if (_window) {
        return;
    }
    auto& context = Shared<GlContext>();
    // The context must be open before it is asked for its window.
    context.EnsureOpen();
    _window = context.ShownWindow();
    SDL_SetWindowMinimumSize(_window, SmallestSide, SmallestSide);
    SDL_GL_SetSwapInterval(1);  // Where this is refused, sleeping alone sets the pace.
    UpdateScreenSize();
}

void Window::Run() {
    PresentFirstFrame();
    Graphics::Presented();
    Application& application = Application::Current();
    // Both times start after the first frame is up, so the wait for the window to open is not part
    // of the first step.
    Clock::time_point lastFrame = _frameDue = Clock::now();
    while (!_closed) {
        SDL_Event event;
        // Blocks while paused, rather than spinning. Moving `lastFrame` on with each event keeps
        // the time away out of the next step.
        if (application.IsPaused() && SDL_WaitEvent(&event)) {
            Handle(event);
            lastFrame = Clock::now();
            continue;
        }
        while (SDL_PollEvent(&event)) {
            Handle(event);
        }
        // Tested again because the events just handled may have paused or closed the window.
        if (!application.IsPaused() && !_closed) {
            const Clock::time_point now = Clock::now();
            application.Step(std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count());
            // A frame the same as the last is not put on the screen again: the screen still shows it.
            if (Graphics::DrawFrame().drawn) {
                Present();
            }
            Graphics::Presented();
        }
        SleepUntilNextFrame();
    }
}

void Window::PresentFirstFrame() {
    Show();
    Graphics::SetWaitForPictures(false);
    // The frame that the application has stepped to is shown as it is: stepping it again first would only delay it.
    Graphics::DrawFrame();
    // Swapped whatever `DrawFrame` returned, unlike in `Run`, since a new window has no earlier
    // frame to keep showing.
    Present();
}

void Window::Present() {
    Show();
    SDL_GL_SwapWindow(_window);
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            _closed = true;
            break;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(event.window.event);
            break;
        case SDL_MOUSEMOTION:
            Input::Feed::PointerMove(ToScreen(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                const auto feed = event.type == SDL_MOUSEBUTTONDOWN ? Input::Feed::PointerDown : Input::Feed::PointerUp;
                feed(ToScreen(event.button.x, event.button.y), 0);
            }
            break;
        case SDL_MOUSEWHEEL:
            Input::Feed::Wheel({event.wheel.preciseX, event.wheel.preciseY});
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (const KeyCode key = ToKeyCode(event.key.keysym.sym); key != KeyCode::None) {
                (event.type == SDL_KEYDOWN ? Input::Feed::KeyDown : Input::Feed::KeyUp)(key);
            }
            break;
        // Typed text comes apart from the keys, so one key press can feed both `KeyDown` and
        // `Text`.
        case SDL_TEXTINPUT:
            Input::Feed::Text(event.text.text);
            break;
        default:
            break;
    }
}

void Window::HandleWindowEvent(int kind) {
    switch (kind) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            UpdateScreenSize();
            // `Run` skips frames that match the last one, which would leave a resized or uncovered
            // window with stale content.
            Graphics::RedrawNext();
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            Graphics::RedrawNext();
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // Releases that happen while another window has the focus may not arrive here, so
            // whatever is held ends now.
            Input::Feed::Cancel();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            Application::Current().SetPaused(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            Application::Current().SetPaused(false);
            break;
        default:
            break;
    }
}

void Window::UpdateScreenSize() const {
    Vector2Int& size = Screen::Current().size;
    SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
}

// SDL counts y down from the top, the screen up from the bottom; the half aims at the middle of a
// pixel. In a 400x800 window with 800x1600 pixels, (0, 0) becomes (0.5, 799.5) and then (1, 1599).
// The `max` avoids dividing by zero.
Vector2 Window::ToScreen(int x, int y) const {
    // On a dense display, the window's coordinates are coarser than its pixels.
    Vector2Int size;
    SDL_GetWindowSize(_window, &size.x, &size.y);
    return (Vector2(x, size.y - 1 - y) + 0.5f) * Vector2(Screen::Current().size) / Vector2(glm::max(size, 1));
}

void Window::SleepUntilNextFrame() {
    // Counted from when the last frame was due, so that oversleeping does not add up. Lost time is not made up for.
    const auto length = Clock::duration(std::chrono::seconds(1)) / std::max(1, Time::TargetFrameRate());
    // At 50 frames a second, a frame due at 100 ms puts the next at 120 ms if it is now 112, but
    // at 135 if it is already 135. A target rate below 1 counts as 1.
    _frameDue = std::max(_frameDue + length, Clock::now());
    std::this_thread::sleep_until(_frameDue);
}

Vector2Int ParseScreenSize(std::string_view text) {
    const auto side = [text](std::string_view digits) {
        // Empty text and numbers too big for an int both leave this 0, which the range check
        // refuses.
        int value = 0;
        const char* const begin = digits.data();
        const char* const end = begin + digits.size();
        if (std::from_chars(begin, end, value).ptr != end || value < SmallestSide || value > LargestSide) {
            throw std::invalid_argument(fmt::format("\"{}\" is not a size such as 720x1280, with sides from {} to {}",
                                                    text, SmallestSide, LargestSide));
        }
        return value;
    };
    // "720x1280" splits at 3. Without an "x", the second part is empty and so throws; in
    // "720x1280x2", parsing stops at the second "x" and throws too.
    const std::size_t cross = std::min(text.find('x'), text.size());
    return {side(text.substr(0, cross)), side(text.substr(std::min(cross + 1, text.size())))};
}

}  // namespace Engine
