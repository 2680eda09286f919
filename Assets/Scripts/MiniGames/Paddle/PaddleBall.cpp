/*
 * Turns a ball's collisions into game events. A hit on the paddle sets the upward speed, counts
 * one bounce with the manager from Game() and then calls the subclass's OnBounced for sound and
 * show; a hit on the ground reports a drop to the same manager. BallController ignores every
 * contact once its game is completed, while the ping-pong ball goes on bouncing.
 */
#include "Assets/Scripts/MiniGames/Paddle/PaddleBall.h"

#include <initializer_list>

#include "Assets/Scripts/Level/Core/Settings.h"
#include "Assets/Scripts/Utils/PindleUtils.h"
#include "Engine/Core/Random.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"

using namespace Engine;

namespace {

constexpr std::string_view PaddleTag = "Player";
constexpr std::string_view GroundTag = "Ground";
constexpr float CheerDelay = 0.5f;

// The list must not be empty, since one element is read in any case.
void PlayOneOf(std::initializer_list<Audio> sounds) {
    Pindle::Utils::PlaySound(sounds.begin()[Random::Range(0, static_cast<int>(sounds.size()))]);
}

}  // namespace

void PaddleBall::Describe(TypeBuilder<PaddleBall>& type) {
    type.Base<Component>().Field("bounceForce", &PaddleBall::bounceForce);
}

void PaddleBall::PauseMovement() {
    RequireComponent<Rigidbody>().SetSimulated(false);
}

void PaddleBall::ResumeMovement() {
    RequireComponent<Rigidbody>().SetSimulated(true);
}

void PaddleBall::OnCollisionContact(Collider& other) {
    if (Settings::isPaused) {
        return;
    }
    if (other.Owner().Tag() == PaddleTag) {
        auto& body = RequireComponent<Rigidbody>();
        // The speed is set and not added, so a ball that fell at 4 and one that fell at 14 both
        // leave at 10 with the default force.
        body.SetVelocity({body.Velocity().x, bounceForce});
        Game().CountDown();
        OnBounced(other.Owner());
    } else if (other.Owner().Tag() == GroundTag) {
        Game().BallDropped(Owner());
    }
}

void BallController::OnCollisionContact(Collider& other) {
    // Tested before the bounce is counted, so the winning bounce itself still throws the ball,
    // opens the mouth and makes its sound.
    if (!Game().GetIsGameCompleted()) {
        PaddleBall::OnCollisionContact(other);
    }
}

void BallController::OnBounced(SceneObject& paddle) {
    if (auto* face = paddle.GetComponent<JumpEffect>()) {
        face->PlayJumpAnimation();
    }
    BallBouncesSound();
}

void BallController::BallBouncesSound() {
    PlayOneOf({Audio::BallBounces, Audio::BallBounces2, Audio::BallBounces3});
}

void PingPongBallController::Describe(TypeBuilder<PingPongBallController>& type) {
    type.Base<PaddleBall>().Field("gm", &PingPongBallController::gm).Field("catJump", &PingPongBallController::catJump);
}

void PingPongBallController::OnBounced(SceneObject&) {
    Pindle::Utils::PlaySound(Audio::PingPongBallHit);
    CatJumpOnHit();
    CatPlaySound();
}

void PingPongBallController::CatJumpOnHit() {
    for (const Ref<CatJump>& cat : catJump) {
        cat->PlayJumpAnimation();
    }
}

void PingPongBallController::CatPlaySound() {
    // Each bounce schedules its own cheer, half a second after the hit.
    CallLater(CheerDelay, [] { PlayOneOf({Audio::CatSound1, Audio::CatSound2}); });
}
