#pragma once

#include <vector>

#include "Assets/Scripts/MiniGames/Paddle/Hops.h"
#include "Assets/Scripts/MiniGames/Paddle/PaddleGameManager.h"
#include "Engine/Physics/ContactListeners.h"
#include "Engine/Scene/Component.h"

/// A ball of a paddle game, with a rigid body. The paddle is tagged "Player" and the floor "Ground".
class PaddleBall : public Engine::Component, public Engine::ICollisionListener {
public:
    static void Describe(Engine::TypeBuilder<PaddleBall>& type);

    void PauseMovement();
    void ResumeMovement();
    void OnCollisionContact(Engine::Collider& other) override;

protected:
    virtual PaddleGameManager& Game() const = 0;

    /// The sound and the show of a bounce.
    virtual void OnBounced(Engine::SceneObject& paddle) = 0;

private:
    /// The upward speed after a bounce. The sideways speed is the physics', so a domed paddle steers the ball.
    /// World units a second: the upward speed after a bounce. The sideways speed is the physics', so a domed paddle
    /// steers the ball.
    float bounceForce = 10;
};

/// A ball of the `BouncingBallGameManager`. Once the game is won the paddle no longer throws it.
class BallController final : public PaddleBall {
public:
    static void Describe(Engine::TypeBuilder<BallController>& type) { type.Base<PaddleBall>(); }

    void OnCollisionContact(Engine::Collider& other) override;

private:
    PaddleGameManager& Game() const override { return BouncingBallGameManager::Instance(); }
    void OnBounced(Engine::SceneObject& paddle) override;
    static void BallBouncesSound();
};

/// The ping-pong ball. The rally may go on after the win.
class PingPongBallController final : public PaddleBall {
public:
    static void Describe(Engine::TypeBuilder<PingPongBallController>& type);

private:
    PaddleGameManager& Game() const override { return *gm; }
    void OnBounced(Engine::SceneObject& paddle) override;
    void CatJumpOnHit();
    void CatPlaySound();

    Engine::Ref<PingPongGameManager> gm;
    std::vector<Engine::Ref<CatJump>> catJump;  ///< The spectators.
};
