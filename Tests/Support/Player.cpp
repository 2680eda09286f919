/*
 * Drives the application frame by frame and feeds it pointer, wheel and key input as a person
 * would give it. An action resolves its `Target` to screen pixels, feeds an event and calls
 * `Step`, so its effect has been processed on return. All time passes through `Step`, which also
 * runs the reflex after a frame. `_position` and `_pressing` carry the finger's state from one
 * action to the next: moves start where the last one ended, and a release is sent only after a
 * press.
 */
#include "Tests/Support/Player.h"

#include <algorithm>
#include <limits>
#include <random>
#include <stdexcept>

#include "Engine/Core/Application.h"
#include "Engine/Core/ScopeExit.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UIPointer.h"
#include "Engine/UI/UISystem.h"

using namespace Engine;

namespace {

using Predicate = std::function<bool(const SceneObject&)>;

// Rounds to the nearest frame: 0.25 s gives 15, and anything under half a frame gives 0.
int FramesIn(float seconds) {
    return Math::RoundToInt(seconds / Player::Frame);
}

// Searches depth first, a parent before its children and siblings in order. An inactive object
// hides its whole subtree.
SceneObject* FindActive(const std::vector<SceneObject*>& objects, const Predicate& matches) {
    for (SceneObject* object : objects) {
        if (!object->IsActive()) {
            continue;
        }
        if (SceneObject* found = matches(*object) ? object : FindActive(object->Children(), matches)) {
            return found;
        }
    }
    return nullptr;
}

/// Whether the object has the path's last name, and ancestors with the others.
bool EndsPath(const SceneObject& object, std::string_view path) {
    const auto slash = path.rfind('/');
    if (slash == std::string_view::npos) {
        return object.Name() == path;
    }
    if (object.Name() == path.substr(slash + 1)) {
        // Tries every ancestor, not just the nearest: for "A/B/C" a B without an A above it is
        // passed over in favour of a higher B that has one.
        for (const SceneObject* above = object.Parent(); above; above = above->Parent()) {
            if (EndsPath(*above, path.substr(0, slash))) {
                return true;
            }
        }
    }
    return false;
}

/// Its middle; or, when that is not part of it, the nearest point of a grid over it that is.
Vector2 PointOf(const Collider& collider) {
    constexpr int Reach = 8;
    const Bounds bounds = collider.GetBounds();
    const Vector2 middle = bounds.Center();
    Vector2 best = middle;
    float bestDistance = std::numeric_limits<float>::infinity();
    // Covers 15 by 15 points, from -7/8 to 7/8 of the extents, so the outer edge is never chosen.
    // The middle has offset 0 and wins whenever it is part of the collider. If no point is, `best`
    // remains the middle.
    for (int y = 1 - Reach; y < Reach; ++y) {
        for (int x = 1 - Reach; x < Reach; ++x) {
            const Vector2 offset = Vector2(bounds.Extents()) * Vector2(x, y) / Vector2(Reach);
            if (glm::length(offset) < bestDistance && collider.OverlapsPoint(middle + offset)) {
                best = middle + offset;
                bestDistance = glm::length(offset);
            }
        }
    }
    return best;
}

Vector2 ScreenPointOf(const SceneObject& object) {
    if (object.GetComponentInParent<Canvas>()) {
        // The layout is brought up to date first, because the bounds read below would otherwise be
        // those of an earlier frame.
        Shared<UISystem>().Refresh();
        const auto* rect = object.GetComponent<RectTransform>();
        return rect ? rect->ScreenBounds().Center() : Vector2(object.Position());
    }
    const auto* collider = object.GetComponent<Collider>();
    return Target::World(collider ? PointOf(*collider) : Vector2(object.Position())).ScreenPoint();
}

}  // namespace

Target Target::Screen(Vector2 pixels) {
    return Target(pixels);
}

Target Target::World(Vector2 point) {
    // Projected at once, on the plane z = 0, so the target stays at those pixels even if the
    // camera moves afterwards.
    return Screen(Camera::Main().WorldToScreenPoint({point, 0}));
}

Vector2 Target::ScreenPoint() const {
    // Pixels are final, but a name or an object is looked up only here, so such a target gives the
    // place at the time of the call.
    if (const auto* pixels = std::get_if<Vector2>(&_aim)) {
        return *pixels;
    }
    if (const auto* name = std::get_if<std::string>(&_aim)) {
        const SceneObject* object = Player::Find(*name);
        if (!object) {
            throw std::runtime_error(fmt::format("There is no active \"{}\" to aim at", *name));
        }
        return ScreenPointOf(*object);
    }
    return ScreenPointOf(*std::get<Ref<SceneObject>>(_aim));
}

SceneObject* Player::Find(std::string_view name) {
    const auto roots = Scene::Roots();
    // A name wins over a type anywhere in the scene; types are tried only when no active object
    // matches the name.
    if (SceneObject* named = FindActive(roots, [&](const SceneObject& object) { return EndsPath(object, name); })) {
        return named;
    }
    // A short type name that several types share matches any of them.
    const auto types = Engine::Type::FindAll(name);
    if (types.empty()) {
        return nullptr;
    }
    return FindActive(roots, [&](const SceneObject& object) {
        return std::ranges::any_of(types, [&](const Engine::Type* type) { return object.GetComponent(*type); });
    });
}

bool Player::CanReach(const SceneObject& object) {
    const SceneObject* hit = UIPointer::HitTest(ScreenPointOf(object)).object;
    // A hit on a child counts as well, such as the label of a button.
    return hit && hit->IsSelfOrChildOf(object);
}

void Player::Screenshot(const std::filesystem::path& file) {
    Shared<UISystem>().Refresh();
    Graphics::Screenshot().SavePng(file);
}

void Player::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        Application::Current().Step(Frame);
        // The flag is set before the reflex runs, so that frames stepped by the reflex itself
        // don't start it again. The scope guard clears it even when the reflex throws.
        if (_reflex && !std::exchange(_inReflex, true)) {
            const ScopeExit done([this] { _inReflex = false; });
            _reflex();
        }
    }
}

void Player::Wait(float seconds) {
    Step(FramesIn(seconds));
}

bool Player::WaitUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first frame and again after the last, so 0 seconds means
    // one test and no frame.
    for (int framesLeft = FramesIn(seconds); !condition(); --framesLeft) {
        if (framesLeft <= 0) {
            return false;
        }
        Step();
    }
    return true;
}

SceneObject& Player::WaitFor(std::string_view name, float seconds) {
    if (!WaitUntil([&] { return Find(name) != nullptr; }, seconds)) {
        throw std::runtime_error(fmt::format("No \"{}\" appeared within {} s", name, seconds));
    }
    return *Find(name);
}

void Player::Tap(const Target& target) {
    Press(target);
    Release();
}

void Player::Press(const Target& target) {
    // Without a finger down this feeds nothing and costs no frame.
    Release();
    _position = target.ScreenPoint();
    _pressing = true;
    Input::Feed::PointerDown(_position);
    Step();
}

void Player::Release() {
    // The flag is cleared before the frame runs, so a reflex in that frame finds the finger up.
    if (std::exchange(_pressing, false)) {
        Input::Feed::PointerUp(_position);
        Step();
    }
}

void Player::Hold(const Target& target, float seconds) {
    Press(target);
    Wait(seconds);
    Release();
}

void Player::MoveTo(const Target& target, float seconds) {
    MoveAlong({target}, seconds);
}

void Player::MoveAlong(const std::vector<Target>& path, float seconds) {
    std::vector<Vector2> points{_position};
    float length = 0;
    for (const Target& target : path) {
        // All targets are resolved before the first move, so an object that shifts during the
        // movement isn't followed.
        points.push_back(target.ScreenPoint());
        length += glm::distance(points.back(), points[points.size() - 2]);
    }
    // Every corner gets a frame of its own, so that none is cut.
    for (std::size_t leg = 1; leg < points.size(); ++leg) {
        const Vector2 from = points[leg - 1];
        const Vector2 to = points[leg];
        // Time is shared out by length, which keeps the speed steady: a 100 pixel leg of a 400
        // pixel path in 1 s gets 0.25 s, or 15 frames. A path without length is split evenly,
        // which avoids dividing by zero.
        const float share = length > 0 ? glm::distance(from, to) / length : 1 / static_cast<float>(path.size());
        const int frames = std::max(FramesIn(seconds * share), 1);
        for (int frame = 1; frame <= frames; ++frame) {
            // The last frame takes the corner itself, so no rounding error is left.
            _position =
                frame == frames ? to : Math::Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames));
            Input::Feed::PointerMove(_position);
            Step();
        }
    }
}

void Player::Drag(const Target& from, const Target& to, float seconds) {
    DragAlong({from, to}, seconds);
}

void Player::DragAlong(const std::vector<Target>& path, float seconds) {
    // An empty path throws here, before anything is pressed. The press runs a frame before the
    // remaining targets are resolved.
    Press(path.at(0));
    MoveAlong({path.begin() + 1, path.end()}, seconds);
    Release();
}

void Player::Scroll(const Target& target, float notches) {
    // Zero seconds still takes one frame, so the pointer is over the target before the wheel
    // turns.
    MoveTo(target, 0);
    Input::Feed::Wheel({0, notches});
    Step();
}

void Player::Monkey(float seconds, std::uint32_t seed) {
    std::mt19937 random(seed);
    // Uses the generator's raw numbers, from 0 to 0.999, because the standard fixes their sequence
    // for a seed but not the results of its distributions.
    const auto chance = [&] { return static_cast<float>(random() % 1000) / 1000; };
    const auto anywhere = [&] { return Target::Screen(Vector2{chance(), chance()} * Vector2(Screen::Current().size)); };
    // The time is checked only between gestures, so the last one may run past the end.
    for (const auto end = Time::FrameCount() + FramesIn(seconds); Time::FrameCount() < end;) {
        Press(anywhere());
        while (chance() < 0.35f) {
            // Drawn in a statement of its own, since the order in which arguments are evaluated
            // isn't fixed and the same seed must give the same gestures.
            const Target next = anywhere();
            MoveTo(next, chance() * 0.4f);
        }
        Release();
        Wait(chance() * 0.2f);
    }
}

void Player::Type(std::string_view text) {
    Input::Feed::Text(text);
    Step();
}

void Player::KeyDown(KeyCode key) {
    Input::Feed::KeyDown(key);
    Step();
}

void Player::KeyUp(KeyCode key) {
    Input::Feed::KeyUp(key);
    Step();
}

void Player::TapKey(KeyCode key) {
    KeyDown(key);
    KeyUp(key);
}

void Player::Background() {
    // No pointer-up is fed and no frame is run, so a later `Release` does nothing.
    _pressing = false;
    Application::Current().SetPaused(true);
}

void Player::Foreground() {
    Application::Current().SetPaused(false);
    // Runs one frame, so that the return has been processed before the next action.
    Step();
}
