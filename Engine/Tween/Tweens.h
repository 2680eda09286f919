#pragma once

#include <concepts>
#include <functional>
#include <type_traits>

#include "Engine/Core/Math.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/Tween.h"

namespace Engine {

enum class RotateMode {
    Shortest,
    Beyond360,  ///< Turns by the whole difference between the angles, however large.
};

/// Makes tweens. Each is owned by its first argument, plays from the next animation phase on, and reads its starting
/// value then (or after its delay). Durations are seconds; the ease is out-quad unless noted.
namespace Tweens {

/// Shows the animation at a progress that is 0 at the start and 1 at the end, and may overshoot between.
using Applier = std::function<void(float progress)>;

/// What all the others are made of. `start` is called once, when the tween begins.
Tween Custom(const Object& owner, float duration, std::function<Applier()> start, Ease defaultEase = Ease::OutQuad);

/// Not held to the range, and exact at its end. Whole numbers are rounded.
template <class T>
T Blend(const T& from, const T& to, float progress) {
    if constexpr (std::integral<T>) {
        return Math::RoundToInt(from + (static_cast<double>(to) - from) * progress);
    } else {
        return progress == 1 ? to : from + (to - from) * progress;
    }
}

/// Takes any int, float, vector or colour from what `get` answers to `end`.
template <class Getter, class Setter, class T = std::remove_cvref_t<std::invoke_result_t<Getter>>>
Tween To(const Object& owner, Getter get, Setter set, std::type_identity_t<T> end, float duration) {
    return Custom(owner, duration, [=]() -> Applier {
        return [set, end, from = T(get())](float progress) { set(Blend(from, end, progress)); };
    });
}

/// Hands `show` a value on its way from `from` to `to`, at every update.
template <class T, class Show>
Tween Counter(const Object& owner, T from, std::type_identity_t<T> to, float duration, Show show) {
    return To(owner, [from] { return from; }, show, to, duration);
}

Tween Move(SceneObject& object, Vector3 position, float duration);
Tween LocalMove(SceneObject& object, Vector3 position, float duration);
Tween LocalMoveY(SceneObject& object, float y, float duration);
/// One arc to a world position, `height` above the straight way at its middle.
Tween Jump(SceneObject& object, Vector3 position, float height, float duration);

Tween Rotate(SceneObject& object, Vector3 degrees, float duration, RotateMode mode = RotateMode::Shortest);
Tween LocalRotate(SceneObject& object, Vector3 degrees, float duration, RotateMode mode = RotateMode::Shortest);

Tween Scale(SceneObject& object, Vector3 scale, float duration);
Tween Scale(SceneObject& object, float scale, float duration);

// The blendable forms add their change to whatever else happens to the property meanwhile.

Tween MoveBy(SceneObject& object, Vector3 offset, float duration);
Tween LocalMoveBy(SceneObject& object, Vector3 offset, float duration);
Tween RotateBy(SceneObject& object, Vector3 degrees, float duration, RotateMode mode = RotateMode::Shortest);
Tween ScaleBy(SceneObject& object, Vector3 change, float duration);

// Punches and shakes swing `vibrato` times a second (at least twice in all), fade out and end where they began. Their
// ease is linear, and bends the whole run of swings.

/// `elasticity`, 0..1, is how far it swings back beyond the starting scale.
Tween PunchScale(SceneObject& object, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);

/// Each swing goes the opposite way to the last, give or take `randomness` degrees. All stay in the picture's plane.
Tween ShakePosition(SceneObject& object, float duration, float strength, int vibrato = 10, float randomness = 90);
Tween ShakeRotation(SceneObject& object, float duration, float strength, int vibrato = 10, float randomness = 90);
Tween ShakeScale(SceneObject& object, float duration, float strength, int vibrato = 10, float randomness = 90);

/// For any component with `GetColor` and `SetColor`.
template <class Target>
Tween Tint(Target& target, Color color, float duration) {
    return To(
        target, [&target] { return target.GetColor(); }, [&target](Color value) { target.SetColor(value); }, color,
        duration);
}

/// For any component with `Alpha` and `SetAlpha`, or with a colour, whose other channels it leaves alone.
template <class Target>
Tween Fade(Target& target, float alpha, float duration) {
    if constexpr (requires { target.SetAlpha(target.Alpha()); }) {
        return To(
            target, [&target] { return target.Alpha(); }, [&target](float value) { target.SetAlpha(value); }, alpha,
            duration);
    } else {
        return To(
            target, [&target] { return target.GetColor().a; },
            [&target](float value) { target.SetColor(target.GetColor().WithAlpha(value)); }, alpha, duration);
    }
}

}  // namespace Tweens
}  // namespace Engine
