/*
 * Builds and runs the tweens of decorative animations. The base class decides when to start and
 * stop, while Build in the subclasses decides what moves. Blendable kinds supply only a one-way
 * Change, from which the shared Build makes a sequence with an optional way back and loops.
 */
#include "Assets/Scripts/Level/Animation/TweenAnimations.h"

using namespace Engine;

namespace GamePlay::Animation {

void TweenAnimation::Describe(TypeBuilder<TweenAnimation>& type) {
    type.Base<Component>()
        .Field("delay", &TweenAnimation::delay)
        .Field("duration", &TweenAnimation::duration)
        .Field("ease", &TweenAnimation::ease);
}

void TweenAnimation::Play() {
    // Ends the earlier tween, or a second Play would leave two of them driving the same object.
    _tween.Kill();
    _tween = Build().AddOwner(*this);
}

void TweenAnimation::OnEnabled() {
    if (delay > 0) {
        CallLater(delay, [this] { Play(); });
    } else {
        Play();
    }
}

void TweenAnimation::OnDisabled() {
    // Also drops a delayed Play that is still pending, which could otherwise start the motion
    // after the object was disabled.
    CancelCalls();
    _tween.Kill();
}

void BlendableAnimation::Describe(TypeBuilder<BlendableAnimation>& type) {
    type.Base<TweenAnimation>()
        .Field("byValue", &BlendableAnimation::byValue)
        .Field("revert", &BlendableAnimation::revert)
        .Field("loop", &BlendableAnimation::loop);
}

Tween BlendableAnimation::Build() {
    // Each way takes the full duration: with a duration of 1, a way back and a loop count of 3,
    // the whole runs for 6 seconds.
    const Sequence sequence = Sequence(*this).Append(Change(byValue));
    if (revert) {
        sequence.Append(Change(-byValue));
    }
    return sequence.SetLoops(loop);
}

Tween DOBlendableLocalMoveBy::Change(Vector3 by) {
    return Tweens::LocalMoveBy(Owner(), by, duration).SetEase(ease);
}

void DOBlendableRotateBy::Describe(TypeBuilder<DOBlendableRotateBy>& type) {
    type.Base<BlendableAnimation>().Field("rotateMode", &DOBlendableRotateBy::rotateMode);
}

Tween DOBlendableRotateBy::Change(Vector3 by) {
    // Linear here, because Build puts the ease on the whole sequence; easing both would shape the
    // motion twice.
    return Tweens::RotateBy(Owner(), by, duration, rotateMode).SetEase(Ease::Linear);
}

Tween DOBlendableRotateBy::Build() {
    return BlendableAnimation::Build().SetEase(ease);
}

Tween DOBlendableScaleBy::Change(Vector3 by) {
    return Tweens::ScaleBy(Owner(), by, duration).SetEase(ease);
}

void DOBlendableScaleBy::OnDisabled() {
    // The tween is killed first, so that it cannot change the scale again after the reset.
    BlendableAnimation::OnDisabled();
    Owner().SetLocalScale(_originScale);
}

void DOPunchScale::Describe(TypeBuilder<DOPunchScale>& type) {
    type.Base<TweenAnimation>()
        .Field("punch", &DOPunchScale::punch)
        .Field("vibrato", &DOPunchScale::vibrato)
        .Field("loops", &DOPunchScale::loops);
}

Tween DOPunchScale::Build() {
    return Tweens::PunchScale(Owner(), punch, duration, vibrato).SetEase(ease).SetLoops(loops);
}

}  // namespace GamePlay::Animation
