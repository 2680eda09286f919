#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tween.h"

/// Something that hops at every bounce of a ball.
class Hop : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Hop>& type);

protected:
    /// Takes the object up and back to its local height of rest, and runs `atTop` between.
    void Play(Engine::SceneObject& object, float restY, std::function<void()> atTop = [] {});

private:
    float bounceHeight = 0.2f;    ///< Local units.
    float bounceDuration = 0.2f;  ///< Seconds, up and down.
};

/// A face on the paddle, which hops with its mouth open.
class JumpEffect final : public Hop {
public:
    static void Describe(Engine::TypeBuilder<JumpEffect>& type);

    void PlayJumpAnimation();

private:
    void SetMouthOpen(bool open);

    Engine::Ref<Engine::SceneObject> spriteTransform;  ///< The face. It rests at a local height of 0.
    Engine::Ref<Engine::SceneObject> mouthOpenSprite;
    Engine::Ref<Engine::SceneObject> mouthCloseSprite;
};

/// A spectator.
class CatJump final : public Hop {
public:
    static void Describe(Engine::TypeBuilder<CatJump>& type) { type.Base<Hop>(); }

    void PlayJumpAnimation();

private:
    void OnFirstFrame() override { originalPosition = Owner().LocalPosition(); }

    Engine::Vector2 originalPosition{0};  ///< Local units.
};
