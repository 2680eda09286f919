#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Engine/Input/Input.h"
#include "Engine/Scene/Component.h"

/// Somewhere to put a finger. An object is aimed at where it is at that moment: at the middle of its UI rectangle,
/// else at a point of its collider, else at its position.
class Target {
public:
    /// Pixels from the bottom left.
    static Target Screen(Engine::Vector2 pixels);
    /// As the main camera sees it.
    static Target World(Engine::Vector2 point);

    /// See `Player::Find`.
    Target(std::string name) : _aim(std::move(name)) {}
    Target(const char* name) : _aim(std::string(name)) {}
    Target(Engine::SceneObject& object) : _aim(Engine::Ref(object)) {}
    Target(const Engine::Component& component) : Target(component.Owner()) {}

    /// Throws when the object is not there.
    Engine::Vector2 ScreenPoint() const;

private:
    explicit Target(Engine::Vector2 pixels) : _aim(pixels) {}

    std::variant<Engine::Vector2, std::string, Engine::Ref<Engine::SceneObject>> _aim;
};

/// Plays the running application at 60 frames a second, as fast as it can. It may look at the scene, but acts only
/// through the pointer and the keys. An action runs the frames it takes, and has had its effect when it returns.
class Player {
public:
    static constexpr float Frame = 1.0f / 60;

    // Looking

    /// The first active object with that name, or at the end of that path ("PauseDialog/Close", where steps may be
    /// left out), or else with a component of that type. Null when there is none.
    static Engine::SceneObject* Find(std::string_view name);

    /// Whether a press on that UI object would reach it, and not something that lies over it.
    static bool CanReach(const Engine::SceneObject& object);

    /// Writes a PNG of the screen.
    static void Screenshot(const std::filesystem::path& file);

    // Waiting

    void Step(int frames = 1);
    void Wait(float seconds);

    /// False when the condition still does not hold after `seconds`.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, float seconds = 30);

    /// Waits for `Find` to answer. Throws when it does not in time.
    Engine::SceneObject& WaitFor(std::string_view name, float seconds = 30);

    /// Something to do after every frame, such as closing an ad. It may use the player, and is not run meanwhile.
    void SetReflex(std::function<void()> reflex) { _reflex = std::move(reflex); }

    // The finger

    void Tap(const Target& target);
    /// Lifts the finger first, if it is down.
    void Press(const Target& target);
    void Release();
    void Hold(const Target& target, float seconds);

    /// In a straight line at a steady speed. With the finger up, it hovers as a mouse does.
    void MoveTo(const Target& target, float seconds = 0.25f);
    void MoveAlong(const std::vector<Target>& path, float seconds);

    /// Presses, moves and releases.
    void Drag(const Target& from, const Target& to, float seconds = 0.4f);
    void DragAlong(const std::vector<Target>& path, float seconds);

    /// Turns the wheel over the target; positive is away from the player.
    void Scroll(const Target& target, float notches);

    /// Taps and drags all over the screen for that long. It leaves the game's random numbers alone.
    void Monkey(float seconds, std::uint32_t seed);

    bool IsPressing() const { return _pressing; }
    Engine::Vector2 Position() const { return _position; }

    // The keyboard and the phone

    void Type(std::string_view text);
    void KeyDown(Engine::KeyCode key);
    void KeyUp(Engine::KeyCode key);
    void TapKey(Engine::KeyCode key);

    /// Leaves the app, which ends a press, and comes back to it.
    void Background();
    void Foreground();

private:
    std::function<void()> _reflex;
    Engine::Vector2 _position{0};
    bool _pressing = false;
    bool _inReflex = false;
};
