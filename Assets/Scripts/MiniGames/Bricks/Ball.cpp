/*
 * Plays a sound on each collision and makes the ball big after delayBigBall seconds; from then on
 * its collisions with bricks also shake the camera.
 */
#include "Assets/Scripts/MiniGames/Bricks/Ball.h"

#include "Assets/Scripts/MiniGames/Bricks/Brick.h"
#include "Assets/Scripts/Utils/PindleUtils.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Tween/Tweens.h"

using namespace Engine;

namespace GameBrick::Entity {

void Ball::Describe(TypeBuilder<Ball>& type) {
    type.Base<Component>()
        .Field("hitAudio", &Ball::hitAudio)
        .Field("shakePreset", &Ball::shakePreset)
        .Field("delayBigBall", &Ball::delayBigBall);
}

void Ball::OnFirstFrame() {
    CallLater(delayBigBall, [this] { BigBall(); });
}

void Ball::BigBall() {
    constexpr Vector3 Growth{1, 1, 0};
    // Set before the tweens run, so a brick hit during the growth already shakes the camera.
    _big = true;
    // The punch springs back to the scale it began from; the second tween makes the growth last.
    Sequence(*this).Append(Tweens::PunchScale(Owner(), Growth, 0.5f, 4)).Append(Tweens::ScaleBy(Owner(), Growth, 0.1f));
}

void Ball::OnCollisionContact(Collider& other) {
    Pindle::Utils::PlaySound(hitAudio);
    if (_big && other.GetComponent<Brick>()) {
        CameraController::Main().Shake(shakePreset);
    }
}

}  // namespace GameBrick::Entity
