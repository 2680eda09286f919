/*
 * Builds the motions of a scene object's position, angles and scale, and hands each to
 * `TweenState::Launch` through `Custom`. A motion is a start function that answers an applier,
 * which then gets the progress of each update. `Follow` computes the property from the value it
 * had at the start, so it overwrites what others write meanwhile. `Accumulate` passes on the step
 * from the last progress to the new one, so its users add to the property and keep other changes.
 * The closures hold the object by reference, and the same object is the tween's owner.
 */
#include "Engine/Tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Engine/Core/Random.h"
#include "Engine/Tween/TweenState.h"

namespace Engine::Tweens {
namespace {

/// One of a transform's vectors.
struct Property {
    Vector3 (*get)(const SceneObject&);
    void (SceneObject::*set)(Vector3);
};

// The lambda captures nothing, so it converts to a plain function pointer, and a getter that
// returns a reference fits as well as one that returns a value.
template <auto Get, auto Set>
constexpr Property PropertyOf{[](const SceneObject& object) -> Vector3 { return (object.*Get)(); }, Set};

constexpr Property WorldPosition = PropertyOf<&SceneObject::Position, &SceneObject::SetPosition>;
constexpr Property LocalPosition = PropertyOf<&SceneObject::LocalPosition, &SceneObject::SetLocalPosition>;
constexpr Property WorldAngles = PropertyOf<&SceneObject::EulerAngles, &SceneObject::SetEulerAngles>;
constexpr Property LocalAngles = PropertyOf<&SceneObject::LocalEulerAngles, &SceneObject::SetLocalEulerAngles>;
constexpr Property LocalScale = PropertyOf<&SceneObject::LocalScale, &SceneObject::SetLocalScale>;

/// Sets the property to `path(its starting value, progress)`.
template <class Path>
Tween Follow(SceneObject& object, Property property, float duration, Path path, Ease defaultEase = Ease::OutQuad) {
    // The starting value is read inside `start`, not when the tween is made. After a delay or
    // earlier steps of a sequence, the motion therefore sets out from where the object is by then.
    const auto start = [=, &object]() -> Applier {
        return
            [=, &object, from = property.get(object)](float progress) { (object.*property.set)(path(from, progress)); };
    };
    return Custom(object, duration, start, defaultEase);
}

Tween Approach(SceneObject& object, Property property, Vector3 end, float duration) {
    return Follow(object, property, duration,
                  [end](Vector3 from, float progress) { return Blend(from, end, progress); });
}

/// Calls `change(progress shown before, progress now)`.
template <class Change>
Tween Accumulate(SceneObject& object, float duration, Change change) {
    // The applier remembers the progress it showed last. Progress 0, 0.4, 1 gives the pairs (0,
    // 0), (0, 0.4), (0.4, 1), whose differences add up to 1. Going back from 0.4 to 0 gives (0.4,
    // 0), which takes the change back.
    return Custom(object, duration, [change]() -> Applier {
        return [change, shown = 0.0f](float progress) mutable { change(std::exchange(shown, progress), progress); };
    });
}

Tween Add(SceneObject& object, Property property, Vector3 amount, float duration) {
    // Reads the property anew each time, so what others did to it since the last update stays. An
    // amount of 10 at progress 0, 0.4, 1 adds 0, 4 and 6.
    return Accumulate(object, duration, [=, &object](float before, float now) {
        (object.*property.set)(property.get(object) + amount * (now - before));
    });
}

// From 350 to 10, `Beyond360` turns by -340, the plain difference. Otherwise each axis is taken on
// its own through `DeltaAngle`.
Vector3 TurnBetween(Vector3 from, Vector3 to, RotateMode mode) {
    if (mode == RotateMode::Beyond360) {
        return to - from;
    }
    return {Math::DeltaAngle(from.x, to.x), Math::DeltaAngle(from.y, to.y), Math::DeltaAngle(from.z, to.z)};
}

Tween Turn(SceneObject& object, Property angles, Vector3 degrees, float duration, RotateMode mode) {
    // Ends at the start plus the turn, which may differ from `degrees` by whole turns.
    return Follow(object, angles, duration,
                  [=](Vector3 from, float progress) { return from + TurnBetween(from, degrees, mode) * progress; });
}

/// Swings the property out to `reach(0)`, `reach(1)` and so on, each weaker than the last, and home with the last.
template <class Reach>
Tween Swing(SceneObject& object, Property property, float duration, int vibrato, Reach reach) {
    constexpr int MostSwings = 1000;
    // At 10 a second, 0.5 seconds make 5 swings, while 0.1 seconds are raised to 2. The upper
    // limit bounds the list of stops.
    const int swings = std::clamp(Math::TruncateToInt(vibrato * static_cast<double>(duration)), 2, MostSwings);
    // The first and last stops stay zero, so the path begins and ends at the starting value.
    std::vector<Vector3> stops(swings + 1, Vector3(0));
    // With 5 swings, stops 1 to 4 get the weights 1, 0.8, 0.6 and 0.4. `reach` is called here and
    // not kept, so callers may pass lambdas that refer to their locals. The stops are fixed from
    // now on, and a loop repeats them.
    for (int swing = 0; swing < swings - 1; ++swing) {
        stops[swing + 1] = reach(swing) * (1 - static_cast<float>(swing) / static_cast<float>(swings));
    }
    const auto path = [stops, swings](Vector3 from, float progress) {
        // The root makes the first swings quick and the last ones slow.
        const float place = std::sqrt(std::clamp(progress, 0.0f, 1.0f)) * static_cast<float>(swings);
        // At progress 1 `place` equals `swings`. Holding the index to the last swing makes `along`
        // 1 there, which lands on the closing zero stop instead of reading past the list.
        const int swing = std::min(Math::FloorToInt(place), swings - 1);
        const float along = Evaluate(Ease::InOutSine, place - static_cast<float>(swing));
        return from + Blend(stops[swing], stops[swing + 1], along);
    };
    return Follow(object, property, duration, path, Ease::Linear);
}

/// Answers unit vectors in the plane, each roughly opposite to the last.
auto Jitter(float randomness) {
    // The heading lives in the closure, so each call continues from the one before. A randomness
    // of 90 turns it by 90 to 270 degrees.
    return [randomness, degrees = Random::Range(0.0f, 360.0f)]() mutable {
        degrees += 180 + Random::Range(-std::abs(randomness), std::abs(randomness));
        return Vector3(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)), 0);
    };
}

}  // namespace

Tween Custom(const Object& owner, float duration, std::function<Applier()> start, Ease defaultEase) {
    return TweenState::Launch(std::make_shared<PropertyTween>(owner, duration, defaultEase, std::move(start)));
}

Tween Move(SceneObject& object, Vector3 position, float duration) {
    return Approach(object, WorldPosition, position, duration);
}

Tween LocalMove(SceneObject& object, Vector3 position, float duration) {
    return Approach(object, LocalPosition, position, duration);
}

Tween LocalMoveY(SceneObject& object, float y, float duration) {
    // Reads x and z at each update, so other tweens can move them at the same time.
    const auto set = [&object](float value) {
        object.SetLocalPosition({object.LocalPosition().x, value, object.LocalPosition().z});
    };
    return To(object, [&object] { return object.LocalPosition().y; }, set, y, duration);
}

Tween Jump(SceneObject& object, Vector3 position, float height, float duration) {
    // The factor 4p(1 - p) is 0 at both ends and 1 at the middle: a height of 2 adds 1.5 at
    // progress 0.25 and 2 at 0.5.
    return Follow(object, WorldPosition, duration, [=](Vector3 from, float progress) {
        return Blend(from, position, progress) + Vector3(0, 4 * height * progress * (1 - progress), 0);
    });
}

Tween Rotate(SceneObject& object, Vector3 degrees, float duration, RotateMode mode) {
    return Turn(object, WorldAngles, degrees, duration, mode);
}

Tween LocalRotate(SceneObject& object, Vector3 degrees, float duration, RotateMode mode) {
    return Turn(object, LocalAngles, degrees, duration, mode);
}

Tween Scale(SceneObject& object, Vector3 scale, float duration) {
    return Approach(object, LocalScale, scale, duration);
}

Tween Scale(SceneObject& object, float scale, float duration) {
    return Scale(object, Vector3(scale), duration);
}

Tween MoveBy(SceneObject& object, Vector3 offset, float duration) {
    return Add(object, WorldPosition, offset, duration);
}

Tween LocalMoveBy(SceneObject& object, Vector3 offset, float duration) {
    return Add(object, LocalPosition, offset, duration);
}

Tween RotateBy(SceneObject& object, Vector3 degrees, float duration, RotateMode mode) {
    return Accumulate(
        object, duration, [&object, turn = TurnBetween(Vector3(0), degrees, mode)](float before, float now) {
            // The step leads from the turn at `before` to the turn at `now`. Multiplied in order,
            // the steps cancel out to the whole turn, which sums of Euler angles would not do. It
            // applies in the object's own axes, and normalizing stops rounding errors from
            // building up.
            const Quaternion step = glm::inverse(Math::FromEuler(turn * before)) * Math::FromEuler(turn * now);
            object.SetLocalRotation(glm::normalize(object.LocalRotation() * step));
        });
}

Tween ScaleBy(SceneObject& object, Vector3 change, float duration) {
    // The change is added, not multiplied: 0.5 takes a scale of 2 to 2.5.
    return Add(object, LocalScale, change, duration);
}

Tween PunchScale(SceneObject& object, Vector3 punch, float duration, int vibrato, float elasticity) {
    // A punch of 0.2 with elasticity 0.5 over 5 swings stops at 0.2, -0.08, 0.12, -0.04 and 0 from
    // the starting scale.
    const Vector3 recoil = -punch * std::clamp(elasticity, 0.0f, 1.0f);
    return Swing(object, LocalScale, duration, vibrato, [&](int swing) { return swing % 2 == 0 ? punch : recoil; });
}

Tween ShakePosition(SceneObject& object, float duration, float strength, int vibrato, float randomness) {
    auto next = Jitter(randomness);
    return Swing(object, LocalPosition, duration, vibrato, [&](int) { return next() * strength; });
}

Tween ShakeRotation(SceneObject& object, float duration, float strength, int vibrato, float randomness) {
    auto next = Jitter(randomness);
    // Only the x part of the heading is used, as degrees about z, so the swings vary in size up to
    // `strength`.
    return Swing(object, LocalAngles, duration, vibrato, [&](int) { return Vector3(0, 0, next().x * strength); });
}

Tween ShakeScale(SceneObject& object, float duration, float strength, int vibrato, float randomness) {
    auto next = Jitter(randomness);
    return Swing(object, LocalScale, duration, vibrato, [&](int) { return next() * strength; });
}

}  // namespace Engine::Tweens
