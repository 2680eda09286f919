#pragma once

#include "Assets/Scripts/Services/Audio.h"
#include "Engine/Physics/ContactListeners.h"
#include "Engine/Render/CameraController.h"
#include "Engine/Scene/Component.h"

namespace GameBrick::Entity {

/// The ball's sound and growth. Once it is big, its hits on bricks shake the camera.
class Ball final : public Engine::Component, public Engine::ICollisionListener {
public:
    static void Describe(Engine::TypeBuilder<Ball>& type);

    void OnCollisionContact(Engine::Collider& other) override;

private:
    void OnFirstFrame() override;

    void BigBall();

    Audio hitAudio = Audio::NotSet;
    std::shared_ptr<Engine::ShakePreset> shakePreset;
    float delayBigBall = 5;  ///< Seconds.

    bool _big = false;
};

}  // namespace GameBrick::Entity
