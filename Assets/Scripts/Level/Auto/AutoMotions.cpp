/*
 * Moves, shakes, turns and scales a component's own object with tweens. Each Play builds its
 * tweens and passes them to Hold, and the base Play is what carries the chain on. AutoMovablePlus
 * makes that call when the tween completes, while the other three make it in Play itself, so what
 * follows them does not wait for their motion to end.
 */
#include "Assets/Scripts/Level/Auto/AutoMotions.h"

#include <algorithm>

#include "Assets/Scripts/Level/Common/TransformComponent.h"
#include "Engine/Tween/Tweens.h"

using namespace Engine;

void AutoMovablePlus::Describe(TypeBuilder<AutoMovablePlus>& type) {
    type.Base<AutoComponent>()
        .Field("_killWhenCompleted", &AutoMovablePlus::_killWhenCompleted)
        .Field("_useTransformTarget", &AutoMovablePlus::_useTransformTarget)
        .Field("_targetMoveTo", &AutoMovablePlus::_targetMoveTo)
        .Field("_useVectorTarget", &AutoMovablePlus::_useVectorTarget)
        .Field("_moveTo", &AutoMovablePlus::_moveTo);
}

// Marks itself completed at the start, so the flag already reads true while the object is
// travelling. With neither kind of target switched on it stops there: nothing is killed and the
// base Play is not reached.
void AutoMovablePlus::Play() {
    _completed = true;
    if (!_useTransformTarget && !_useVectorTarget) {
        return;
    }
    // The transform target wins when both switches are on, and it must then be set. Its position
    // is read once, so a target that moves later is not followed.
    const Vector3 goal = _useTransformTarget ? _targetMoveTo->Position() : Vector3(_moveTo, 0);
    Hold(Tweens::Move(Owner(), goal, _duration).AddOwner(*this).OnComplete([this] {
        BaseEntity::KillReady(_killWhenCompleted);
        AutoComponent::Play();
    }));
}

void AutoShake::Describe(TypeBuilder<AutoShake>& type) {
    type.Base<AutoComponent>()
        .Field("_power", &AutoShake::_power)
        .Field("_usedPosition", &AutoShake::_usedPosition)
        .Field("_usedRotation", &AutoShake::_usedRotation)
        .Field("_usedScale", &AutoShake::_usedScale)
        .Field("_ease", &AutoShake::_ease)
        .Field("_durationTween", &AutoShake::_durationTween);
}

// Each switch adds a tween of its own, so up to three run side by side, all with the same power
// and with `_durationTween` rather than `_duration`. With every switch off only the base Play is
// left.
void AutoShake::Play() {
    // A shake ends where it began, so one that began in the middle of another would leave the object askew.
    std::ranges::for_each(std::exchange(_shakes, {}), &Tween::Complete);
    if (_usedPosition) {
        _shakes.push_back(Tweens::ShakePosition(Owner(), _durationTween, _power));
    }
    if (_usedRotation) {
        _shakes.push_back(Tweens::ShakeRotation(Owner(), _durationTween, _power));
    }
    if (_usedScale) {
        _shakes.push_back(Tweens::ShakeScale(Owner(), _durationTween, _power));
    }
    for (const Tween& shake : _shakes) {
        Hold(shake.SetEase(_ease));
    }
    AutoComponent::Play();
}

void AutoRotationComponent::Describe(TypeBuilder<AutoRotationComponent>& type) {
    type.Base<AutoComponent>()
        .Field("_toIndex", &AutoRotationComponent::_toIndex)
        .Field("_killWhenCompleted", &AutoRotationComponent::_killWhenCompleted)
        .Field("_ease", &AutoRotationComponent::_ease)
        .Field("_loopGrass", &AutoRotationComponent::_loopGrass);
}

void AutoRotationComponent::Play() {
    AutoComponent::Play();
    const auto turnTo = [this](Vector3 angles) {
        return Tweens::LocalRotate(Owner(), angles, _duration).SetEase(_ease);
    };
    if (_loopGrass) {
        // Starts at the far end of the sway, so that each loop begins where the last one ended.
        // With a z of 15 the object snaps to -15, turns to 15 and back to -15, which takes twice
        // `_duration`.
        Owner().SetLocalEulerAngles(-_toIndex);
        Hold(Sequence(*this).Append(turnTo(_toIndex)).Append(turnTo(-_toIndex)).SetLoops(Tween::Forever));
    } else {
        Hold(turnTo(_toIndex));
    }
    // Comes as the turn starts, since a sway that loops for ever has no end to wait for.
    BaseEntity::KillReady(_killWhenCompleted);
}

void AutoScaleComponent::Describe(TypeBuilder<AutoScaleComponent>& type) {
    type.Base<AutoComponent>().Field("_from", &AutoScaleComponent::_from).Field("_to", &AutoScaleComponent::_to);
}

void AutoScaleComponent::OnCreated() {
    AutoComponent::OnCreated();
    // Set at creation rather than in Play, so the object already has this scale while it waits for
    // its turn.
    TransformComponent::Of(Owner()).SetLocalScale(_from);
}

void AutoScaleComponent::Play() {
    AutoComponent::Play();
    Hold(Tweens::Scale(Owner(), _to, _duration));
}
