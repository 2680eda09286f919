#pragma once

#include <functional>
#include <memory>

#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tween.h"

namespace App {

/// A flight of icons over the current canvas: each pops up near the start and jumps to the goal. Positions and
/// lengths are screen pixels.
class AnimationBuilder {
public:
    AnimationBuilder& SetAmount(int amount);
    AnimationBuilder& SetJumpHeight(float height);
    AnimationBuilder& SetRandomStartDelay(float delay);
    AnimationBuilder& SetRandomStartOffset(float offset) { return SetRandomStartOffset(Engine::Vector2(offset)); }
    AnimationBuilder& SetRandomStartOffset(Engine::Vector2 offset);

    /// `callback` runs for each icon when it lands, or when it is destroyed on the way. Completes after the last.
    /// The builder may be dropped at once.
    Engine::Task<> Animate(const std::shared_ptr<Engine::Sprite>& sprite, float size, float duration,
                           Engine::Vector2 from, Engine::Vector2 to, const std::function<void()>& callback) const;

    /// One icon's animation.
    Engine::Tween BuildAnimation(Engine::SceneObject& icon, float duration, Engine::Vector2 from,
                                 Engine::Vector2 to) const;

private:
    int _amount = 0;                        ///< Icons.
    float _jumpHeight = 0;                  ///< Screen pixels.
    float _randomStartDelay = 0;            ///< Seconds, at most.
    Engine::Vector2 _randomStartOffset{0};  ///< Screen pixels, at most, on each axis.
};

}  // namespace App
