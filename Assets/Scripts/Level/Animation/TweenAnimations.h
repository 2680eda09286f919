#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tweens.h"

namespace GamePlay::Animation {

/// A decorative motion that starts when its object is enabled and stops where it is when that is disabled. It plays
/// on during a pause.
class TweenAnimation : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TweenAnimation>& type);

    void Play();

protected:
    virtual Engine::Tween Build() = 0;
    void OnEnabled() override;
    void OnDisabled() override;

    float duration = 1;  ///< Seconds.
    Engine::Ease ease = Engine::Ease::Linear;

private:
    float delay = -1;  ///< Seconds before the start, when above 0.
    Engine::Tween _tween;
};

/// A change that adds to whatever else happens to its object, and perhaps the way back.
class BlendableAnimation : public TweenAnimation {
public:
    static void Describe(Engine::TypeBuilder<BlendableAnimation>& type);

protected:
    /// One way, over the duration.
    virtual Engine::Tween Change(Engine::Vector3 by) = 0;
    Engine::Tween Build() override;

    Engine::Vector3 byValue{0};  ///< Local units, degrees or a scale factor, as the kind of change.

private:
    bool revert = false;
    int loop = 1;  ///< A count; -1 is for ever.
};

class DOBlendableLocalMoveBy final : public BlendableAnimation {
    Engine::Tween Change(Engine::Vector3 by) override;
};

/// Its ease shapes the way there and back as one curve.
class DOBlendableRotateBy final : public BlendableAnimation {
public:
    static void Describe(Engine::TypeBuilder<DOBlendableRotateBy>& type);

private:
    Engine::Tween Change(Engine::Vector3 by) override;
    Engine::Tween Build() override;

    Engine::RotateMode rotateMode = Engine::RotateMode::Beyond360;
};

/// Disabling it also restores the scale.
class DOBlendableScaleBy final : public BlendableAnimation {
public:
    DOBlendableScaleBy() { byValue = Engine::Vector3(0.1f); }

private:
    Engine::Tween Change(Engine::Vector3 by) override;
    void OnCreated() override { _originScale = Owner().LocalScale(); }
    void OnDisabled() override;

    Engine::Vector3 _originScale{1};  ///< A factor on each axis, as it was at creation.
};

/// A springy wobble of the scale.
class DOPunchScale final : public TweenAnimation {
public:
    static void Describe(Engine::TypeBuilder<DOPunchScale>& type);

private:
    Engine::Tween Build() override;

    Engine::Vector3 punch{0.1f, 0.1f, 0};  ///< Added to the scale factor at the strongest swing.
    int vibrato = 1;                       ///< Swings over the duration.
    int loops = 1;                         ///< A count; -1 is for ever.
};

}  // namespace GamePlay::Animation
