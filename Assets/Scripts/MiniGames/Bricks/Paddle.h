#pragma once

#include "Assets/Scripts/Services/Audio.h"
#include "Engine/Input/ColliderPointerHandler.h"
#include "Engine/Physics/ContactListeners.h"
#include "Engine/Physics/Rigidbody.h"

namespace GameBrick {

/// Keeps the ball in play, which physics alone would not: it carries the ball until it is touched, aims each return by
/// where the ball lands on it, holds the ball to one speed, and takes back a ball that gets past it.
class Paddle final : public Engine::Component,
                     public Engine::IColliderPointerHandler,
                     public Engine::ICollisionListener {
public:
    static void Describe(Engine::TypeBuilder<Paddle>& type);

    bool IsCarrying() const { return _carrying; }

    void OnPressed() override;
    void OnDragged() override;
    void OnCollisionContact(Engine::Collider& other) override;

private:
    void OnFixedUpdate() override;
    void OnLateUpdate() override;

    void Serve();
    /// `lean` is -1 for as far left as it ever goes, and 1 for as far right.
    void SendUp(float lean);

    Engine::Ref<Engine::Rigidbody> ball;  ///< Without gravity, and with a collider of bounciness 1.
    float speed = 6;                      ///< World units a second.
    float lostBelow = -7;                 ///< World units: the y at which the ball is out.
    Audio serveAudio = Audio::GioVut;
    Audio lostAudio = Audio::WrongStep;

    bool _carrying = true;
    double _lostAt = 0;  ///< Game seconds since the start, when the ball was last lost.
};

}  // namespace GameBrick
