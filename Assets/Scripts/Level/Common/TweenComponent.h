#pragma once

#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tween.h"

/// Holds an object's running tweens, so that they can be ended together.
class TweenComponent final : public Engine::Component {
public:
    /// The object's holder, which is added when it has none.
    static TweenComponent& Of(Engine::SceneObject& object) { return object.GetOrAddComponent<TweenComponent>(); }

    /// `CompleteAndKill` on every holder below the object.
    static void KillAndCompleteAllChild(const Engine::SceneObject& object);

    /// Holds a tween, in the place of one that is no longer playing if there is one.
    void SetTween(const Engine::Tween& tween);
    const std::vector<Engine::Tween>& GetTweens() const { return _tweens; }

    void Kill();
    void Complete();
    void CompleteAndKill();

private:
    void OnDestroyed() override { Kill(); }

    std::vector<Engine::Tween> _tweens;
};
