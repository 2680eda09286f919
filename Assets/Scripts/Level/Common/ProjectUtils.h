/*
 * Builds move and scale tweens with their easing and end callback set in one call, and returns
 * them so that the caller can hold or end them.
 */
#pragma once

#include <functional>

#include "Engine/Tween/Tweens.h"

namespace ProjectUtils {

// When `onComplete` is left out, the tween is given an empty function.
inline Engine::Tween AnimationMove(Engine::Vector3 target, Engine::SceneObject& object, float duration,
                                   Engine::Ease ease, std::function<void()> onComplete = {}) {
    return Engine::Tweens::Move(object, target, duration).SetEase(ease).OnComplete(std::move(onComplete));
}

inline Engine::Tween AnimationScale(Engine::Vector3 target, Engine::SceneObject& object, float duration,
                                    Engine::Ease ease, std::function<void()> onComplete = {}) {
    return Engine::Tweens::Scale(object, target, duration).SetEase(ease).OnComplete(std::move(onComplete));
}

}  // namespace ProjectUtils
