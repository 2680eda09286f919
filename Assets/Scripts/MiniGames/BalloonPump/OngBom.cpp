/*
 * Turns downward drags into balloon growth. The balloons are shuffled on the first frame, and the
 * front one sits at the pump head until it is full, when it is killed and erased. _next then
 * blocks the rest of that press, and a new press clears it.
 */
#include "Assets/Scripts/MiniGames/BalloonPump/OngBom.h"

#include <algorithm>

#include "Assets/Scripts/Level/Core/Settings.h"
#include "Assets/Scripts/Utils/AppUtils.h"
#include "Assets/Scripts/Utils/PindleUtils.h"

using namespace Engine;

namespace GameBomBongBong {

void OngBom::Describe(TypeBuilder<OngBom>& type) {
    type.Base<Result>()
        .Field("balloons", &OngBom::balloons)
        .Field("head", &OngBom::head)
        .Field("audioMouseDrag", &OngBom::audioMouseDrag);
}

void OngBom::OnFirstFrame() {
    Result::OnFirstFrame();
    App::Utils::Shuffle(balloons);
    MountBalloon();
}

void OngBom::OnPressed() {
    // Drags are measured from here, so the first one does not count the distance from the last
    // press.
    _oldPosition = Pindle::Utils::GetMouseWorldPosition();
    _next = false;
    MountBalloon();
}

void OngBom::OnDragged() {
    if (Settings::isPaused || balloons.empty() || _next) {
        return;
    }
    const Vector2 position = Pindle::Utils::GetMouseWorldPosition();
    const float rise = position.y - std::exchange(_oldPosition, position).y;
    _maxY = std::clamp(_maxY + rise, 0.0f, StrokeLength);
    // With 2 units left, a drag down by 0.5 leaves 1.5 and pumps 0.5. At the bottom nothing is
    // pumped until the finger goes up again.
    if (rise < 0 && _maxY > 0) {
        Inflate(-rise);
    }
}

void OngBom::MountBalloon() {
    if (!balloons.empty()) {
        balloons.front()->Owner().SetPosition(head->Position());
    }
}

void OngBom::Inflate(float distance) {
    constexpr float GrowthPerUnit = 0.1f;
    constexpr float VibrationDuration = 0.01f;
    SceneObject& balloon = balloons.front()->Owner();
    // One unit of downstroke adds 0.1, so a balloon at scale 0.8 needs about 2 units more.
    balloon.SetLocalScale(balloon.LocalScale() + Vector3(1, 1, 0) * distance * GrowthPerUnit);
    if (balloon.LocalScale().x >= 1) {
        balloons.front()->Kill();
        balloons.erase(balloons.begin());
        _next = true;
    }
    // NotSet turns off the vibration as well as the sound.
    if (audioMouseDrag != Audio::NotSet) {
        Pindle::Utils::PlaySound(audioMouseDrag);
        Pindle::Utils::Vibrate(VibrationDuration);
    }
}

}  // namespace GameBomBongBong
