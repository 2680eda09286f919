/*
 * Tweens an object to another rotation or scale while it is held, and back on release. The first
 * frame records the resting pose, and presses and releases tween towards poses worked out from it,
 * not from wherever the object is at that moment, so quick repeated touches add up to no drift.
 */
#include "Assets/Scripts/Level/Reactions/TouchMotions.h"

#include "Assets/Scripts/Level/Results/FillHole.h"
#include "Engine/Core/Random.h"
#include "Engine/Tween/Tweens.h"

using namespace Engine;

namespace {

constexpr float Duration = 0.2f;

}  // namespace

void TweeningTouch::OnDestroyed() {
    if (auto* tweens = GetComponent<TweenComponent>()) {
        tweens->CompleteAndKill();
    }
}

void RotationAndTouch::Describe(TypeBuilder<RotationAndTouch>& type) {
    type.Base<TweeningTouch>()
        .Field("_revertLogic", &RotationAndTouch::_revertLogic)
        .Field("_rotationStart", &RotationAndTouch::_rotationStart)
        .Field("_minRotation", &RotationAndTouch::_minRotation)
        .Field("_maxRotation", &RotationAndTouch::_maxRotation)
        .Validate(&RotationAndTouch::KeepRangeValid);
}

void RotationAndTouch::KeepRangeValid() {
    _maxRotation = std::clamp(_maxRotation, -180.0f, 180.0f);
    // The maximum is clamped first because it bounds the minimum here: a range of 50 to 20 becomes
    // 20 to 20.
    _minRotation = std::clamp(_minRotation, -180.0f, _maxRotation);
}

void RotationAndTouch::OnFirstFrame() {
    _rotationCached = Owner().LocalEulerAngles();
    _rotationRandom = _rotationStart;
    // A zero start counts as not set and draws a random turn about z instead.
    if (glm::length(_rotationStart) < 1e-5f) {
        _rotationRandom = {0, 0, Random::Range(_minRotation, _maxRotation + 1)};
    }
    if (!_revertLogic) {
        Owner().SetEulerAngles(_rotationRandom);
    }
}

void RotationAndTouch::TouchDown(Vector3 position) {
    OwnTweens().Kill();
    EntityBackgroundTrigger::TouchDown(position);
    TurnTo(_revertLogic ? _rotationRandom : _rotationCached);
}

void RotationAndTouch::TouchUp(Vector3 position) {
    EntityBackgroundTrigger::TouchUp(position);
    // FillHole sets its flag during its own release handling, so a piece dropped just now counts
    // as filled here only if FillHole was told of the release first.
    if (!FillHole::IsFilled(Owner())) {
        TurnTo(_revertLogic ? _rotationCached : _rotationRandom);
    } else if (!_revertLogic) {
        OwnTweens().Complete();
        TurnTo(Vector3(0));
    }
}

void RotationAndTouch::TurnTo(Vector3 degrees) {
    OwnTweens().SetTween(Tweens::LocalRotate(Owner(), degrees, Duration));
}

void ScaleAndTouch::Describe(TypeBuilder<ScaleAndTouch>& type) {
    type.Base<TweeningTouch>().Field("_scaleValue", &ScaleAndTouch::_scaleValue);
}

void ScaleAndTouch::TouchDown(Vector3 position) {
    EntityBackgroundTrigger::TouchDown(position);
    // Grows from the recorded scale, so a press during the shrink does not compound. With 0.25, a
    // scale of 2 becomes 2.5; shares above 1 count as 1, which at most doubles it.
    OwnTweens().SetTween(Tweens::Scale(Owner(), _scaleCached * (1 + std::clamp(_scaleValue, 0.0f, 1.0f)), Duration));
}

void ScaleAndTouch::TouchUp(Vector3 position) {
    EntityBackgroundTrigger::TouchUp(position);
    OwnTweens().SetTween(Tweens::Scale(Owner(), _scaleCached, Duration));
}
