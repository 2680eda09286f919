/*
 * Runs four components by the level's clock. Each hands a step to the current LevelView from
 * OnCreated, so a level view must exist by then, and from there the step does the work, with its
 * progress kept in the component's fields. One waits for entities to die and then starts a tween;
 * the others change a sprite, vibrate or turn a little with the time that has passed.
 */
#include "Assets/Scripts/Level/Auto/TimedComponents.h"

#include "Assets/Scripts/Level/Common/TransformComponent.h"
#include "Assets/Scripts/Level/Common/TweenComponent.h"
#include "Assets/Scripts/Level/Core/LevelView.h"
#include "Assets/Scripts/Utils/PindleUtils.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Tween/Tweens.h"

using namespace Engine;

void AutoMovable::Describe(TypeBuilder<AutoMovable>& type) {
    type.Base<Component>()
        .Field("_to", &AutoMovable::_to)
        .Field("_duration", &AutoMovable::_duration)
        .Field("_waitKill", &AutoMovable::_waitKill)
        .Field("_killWhenComplete", &AutoMovable::_killWhenComplete);
}

void AutoMovable::OnCreated() {
    LevelView::Current().RegisterActionRealTime(*this, [this](float) { Step(); });
}

// Checks the wait list at every tick until it is dead. `_complete` is set as the move starts, not
// on arrival, because the ticks go on and each would otherwise start another tween.
void AutoMovable::Step() {
    if (_complete || !EntityBackgroundTrigger::CheckListBaseEntityKilled(_waitKill)) {
        return;
    }
    _complete = true;
    // Keeps the object's own z, so only x and y change.
    const Tween move = Tweens::Move(Owner(), {_to, Owner().Position().z}, _duration);
    move.AddOwner(*this).OnComplete([this] { BaseEntity::KillEach(_killWhenComplete); });
    TweenComponent::Of(Owner()).SetTween(move);
}

void AutoChangeSpriteInTime::Duration::Describe(TypeBuilder<Duration>& type) {
    // CheckValid lowers `from` when it is above `to`: 3 and 2 become 2 and 2. Step can then draw
    // its random time from bounds that are in order.
    type.Field("from", &Duration::from).Field("to", &Duration::to).Validate(&Duration::CheckValid);
}

void AutoChangeSpriteInTime::SpriteStatus::Describe(TypeBuilder<SpriteStatus>& type) {
    type.Field("sprite", &SpriteStatus::sprite).Field("duration", &SpriteStatus::duration);
}

void AutoChangeSpriteInTime::Describe(TypeBuilder<AutoChangeSpriteInTime>& type) {
    type.Base<Component>().Field("_spriteStatus", &AutoChangeSpriteInTime::_spriteStatus);
}

void AutoChangeSpriteInTime::OnCreated() {
    // With no sprites, Step would index an empty list and take a remainder by zero, so it is not
    // registered at all.
    if (!_spriteStatus.empty()) {
        LevelView::Current().RegisterActionRealTime(*this, [this](float delta) { Step(delta); });
    }
}

// The counter starts at 0, so the first tick shows the first sprite. The tick that uses up the
// time only returns, and the change comes on the next: with 0.1 seconds and ticks of 0.04 the
// counter goes 0.06, 0.02, -0.02, and the fourth tick changes the sprite. The overshoot is
// dropped, as a new time is drawn.
void AutoChangeSpriteInTime::Step(float delta) {
    if (_counter > 0) {
        _counter -= delta;
        return;
    }
    const SpriteStatus& status = _spriteStatus[_step];
    _counter = Random::Range(status.duration.from, status.duration.to);
    RequireComponent<SpriteRenderer>().SetSprite(status.sprite);
    // Wraps round to the start: three sprites give 0, 1, 2, 0.
    _step = (_step + 1) % _spriteStatus.size();
}

void AutoVibrationOnTime::Describe(TypeBuilder<AutoVibrationOnTime>& type) {
    type.Base<EntityBackgroundTrigger>()
        .Field("_power", &AutoVibrationOnTime::_power)
        .Field("_duration", &AutoVibrationOnTime::_duration)
        .Field("_log", &AutoVibrationOnTime::_log);
}

void AutoVibrationOnTime::OnCreated() {
    LevelView::Current().RegisterActionRealTime(*this, [this](float delta) { Step(delta); });
}

// The countdown runs whether or not the object is held, so a hold after a long enough pause
// vibrates at once, as does the very first. A hold that goes on vibrates again each time the
// countdown is through, since each vibration clears the flag.
void AutoVibrationOnTime::Step(float delta) {
    if (!_canVibration) {
        Pindle::Utils::Countdown(delta, _duration, _counter, _canVibration);
    }
    if (_isHold && _canVibration) {
        if (_log) {
            Log::Info("{} is vibration", Owner().Name());
        }
        Pindle::Utils::Vibrate(_power);
        _canVibration = false;
    }
}

namespace GamePlayPlus::Activity {

void AutoRotationAxisZ::Describe(TypeBuilder<AutoRotationAxisZ>& type) {
    type.Base<Component>().Field("_speed", &AutoRotationAxisZ::_speed);
}

void AutoRotationAxisZ::OnCreated() {
    LevelView::Current().RegisterActionRealTime(*this, [this](float delta) { Step(delta); });
}

void AutoRotationAxisZ::Step(float delta) {
    // Starts from the angle the object has now, so a turn made elsewhere is built upon. At a speed
    // of 90, a tick of 0.02 seconds adds 1.8 degrees; from 359 that is cut to 360, and the extra
    // 0.8 is lost.
    Vector3 angles = Owner().EulerAngles();
    angles.z = std::clamp(angles.z + _speed * delta, 0.0f, 360.0f);  // A full turn reads back as 0.
    TransformComponent::Of(Owner()).SetRotation(angles);
}

}  // namespace GamePlayPlus::Activity
