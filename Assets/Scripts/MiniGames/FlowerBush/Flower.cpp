/*
 * Keeps a bush swaying, and answers drags with a wiggle, a loss of blossoms and a loss of one hit
 * point. One motion runs at a time: `Wiggle` replaces the sway, and its completion starts the sway
 * again. `_canTouch` spaces the shakes out, since a single drag may be reported many times.
 */
#include "Assets/Scripts/MiniGames/FlowerBush/Flower.h"

#include "Assets/Scripts/Level/Core/Settings.h"
#include "Assets/Scripts/Utils/AppUtils.h"
#include "Assets/Scripts/Utils/PindleUtils.h"
#include "Engine/Core/Log.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Tween/Tweens.h"

using namespace Engine;

namespace GameRungHoa {
namespace {

/// There and back; the duration is for each way.
void AppendSwing(const Sequence& sequence, SceneObject& object, float degrees, float duration) {
    // The two turns cancel out, so swings can be chained without the object drifting.
    sequence.Append(Tweens::RotateBy(object, {0, 0, degrees}, duration))
        .Append(Tweens::RotateBy(object, {0, 0, -degrees}, duration));
}

void CollectActiveBelow(const SceneObject& parent, std::vector<SceneObject*>& found) {
    for (SceneObject* child : parent.Children()) {
        // An inactive child is passed over with all that is below it, so blossoms already shed are
        // not picked again.
        if (child->IsActive()) {
            found.push_back(child);
            CollectActiveBelow(*child, found);
        }
    }
}

}  // namespace

void Flower::Describe(TypeBuilder<Flower>& type) {
    type.Base<BaseEntity>()
        .Field("audioMouseDrag", &Flower::audioMouseDrag)
        .Field("flowers", &Flower::flowers)
        .Field("touchEffect", &Flower::touchEffect)
        .Field("_hp", &Flower::_hp);
}

void Flower::OnFirstFrame() {
    _originEulerAngles = Owner().EulerAngles();
    Sway();
}

void Flower::OnDragged() {
    constexpr float VibrationDuration = 0.01f;
    if (Settings::isPaused) {
        return;
    }
    // Comes before the checks below, so a drag is felt even while the bush is not ready for
    // another shake.
    Pindle::Utils::Vibrate(VibrationDuration);
    if (!_canTouch || _hp <= 0) {
        return;
    }
    Wiggle();
    ShedBlossoms();
    if (--_hp == 0) {
        RequireComponent<Collider>().SetEnabled(false);
        Kill();
        flowers->SetActive(false);
    }
    Pindle::Utils::PlaySound(audioMouseDrag);
}

Sequence Flower::NewMotion() {
    // The old motion has to end first, or two would turn the bush at once.
    _motion.Kill();
    return _motion = Sequence(*this);
}

void Flower::Sway() {
    constexpr float Degrees = 2;
    constexpr float Duration = 3;
    const Sequence sway = NewMotion();
    // A motion may have been cut off halfway through a turn, so the sway starts from the stored
    // angles.
    Owner().SetEulerAngles(_originEulerAngles);
    AppendSwing(sway, Owner(), Degrees, Duration);
    sway.SetLoops(Tween::Forever);
}

void Flower::Wiggle() {
    constexpr float Degrees = 5;
    constexpr float Duration = 0.15f;
    _canTouch = false;
    const Sequence wiggle = NewMotion();
    AppendSwing(wiggle, Owner(), Degrees, Duration);
    // Touch returns after the first swing, 0.3 seconds in, so the next shake may cut off the two
    // weaker swings. Nothing replaces the wiggle before this point, or the flag would stay false.
    wiggle.AppendCallback([this] { _canTouch = true; });
    AppendSwing(wiggle, Owner(), Degrees / 2, Duration);
    AppendSwing(wiggle, Owner(), Degrees / 4, Duration);
    wiggle.OnComplete([this] { Sway(); });
}

void Flower::ShedBlossoms() {
    constexpr int PerShake = 10;
    if (touchEffect) {
        Instantiate(*touchEffect, flowers->Position(), NoRotation);
    }
    std::vector<SceneObject*> blossoms;
    CollectActiveBelow(*flowers, blossoms);
    Log::Info("child couns = {0}", blossoms.size());
    // With ten or fewer left none are shed: 25 separate blossoms go to 15, then 5, and those stay
    // until the last hit point hides them all.
    if (blossoms.size() > PerShake) {
        for (SceneObject* blossom : App::Utils::GetRandomElements(std::move(blossoms), PerShake)) {
            blossom->SetActive(false);
        }
    }
}

}  // namespace GameRungHoa
