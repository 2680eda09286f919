/*
 * Drives skeleton animations in two ways: step by step on releases, or by looping a new animation
 * as awaited entities die. Both classes register a callback with the level when created and
 * consume their list from the front, so the first entry is the current one. In the stepwise class,
 * a release only starts the playback and the waiting time. The callback then notices the end of
 * the step, freezes the animation, moves on to the next step and, after the last run, kills the
 * listed entities.
 */
#include "Assets/Scripts/Level/Reactions/SkeletonSteps.h"

#include "Assets/Scripts/Level/Core/LevelView.h"
#include "Assets/Scripts/Utils/PindleUtils.h"

using namespace Engine;

void TouchAndChangeSpine::AnimationStatus::Describe(TypeBuilder<AnimationStatus>& type) {
    type.Field("name", &AnimationStatus::name)
        .Field("startPercent", &AnimationStatus::startPercent)
        .Field("percentIncreaseWhenTouch", &AnimationStatus::percentIncreaseWhenTouch)
        .Field("currentPercent", &AnimationStatus::currentPercent)
        .Validate(&AnimationStatus::CheckSteps);
}

// UpdateTrackTime reads the first step of the front run without looking whether there is one, so a
// run may not start out empty.
void TouchAndChangeSpine::AnimationStatus::CheckSteps() const {
    if (percentIncreaseWhenTouch.empty()) {
        throw std::invalid_argument("An animation status needs at least one step");
    }
}

void TouchAndChangeSpine::Describe(TypeBuilder<TouchAndChangeSpine>& type) {
    type.Base<EntityBackgroundTrigger>()
        .Field("_skeletonAnimation", &TouchAndChangeSpine::_skeletonAnimation)
        .Field("_waitEntitiesKilled", &TouchAndChangeSpine::_waitEntitiesKilled)
        .Field("_killWhenCompleted", &TouchAndChangeSpine::_killWhenCompleted)
        .Field("_audioTouchUp", &TouchAndChangeSpine::_audioTouchUp)
        .Field("_timeWaitTouch", &TouchAndChangeSpine::_timeWaitTouch)
        .Field("_animationStatus", &TouchAndChangeSpine::_animationStatus);
}

void TouchAndChangeSpine::OnCreated() {
    EntityBackgroundTrigger::OnCreated();
    if (!_skeletonAnimation) {
        _skeletonAnimation = RequireComponent<SkeletonAnimation>();
    }
    LevelView::Current().RegisterActionRealTime(*this, [this](float delta) { Step(delta); });
    // A speed of 0 sets up the first run's animation and holds it at its starting point until a
    // release.
    UpdateSkeletonAnimation(0);
}

void TouchAndChangeSpine::TouchUp(Vector3 position) {
    EntityBackgroundTrigger::TouchUp(position);
    if (_completed || !_canTouch || !CheckListBaseEntityKilled(_waitEntitiesKilled)) {
        return;
    }
    _canTouch = false;
    // Starts the wait that Step counts down; until it is over, the cleared `_canTouch` turns
    // further releases away.
    _counter = _timeWaitTouch;
    Pindle::Utils::PlaySound(_audioTouchUp);
    UpdateSkeletonAnimation(1);
}

void TouchAndChangeSpine::UpdateSkeletonAnimation(float timeScale) {
    if (_animationStatus.empty()) {
        return;
    }
    const AnimationStatus& status = _animationStatus.front();
    AnimationState& state = _skeletonAnimation->State();
    // An entry already on the track is kept, so the name of a later run has no effect while one is
    // there.
    const auto entry = state.GetCurrent(0) ? state.GetCurrent(0) : state.SetAnimation(0, status.name, false);
    entry->timeScale = timeScale;
    // Returns to the start of the step. If the wait is shorter than the step, a release during
    // playback therefore plays the same step again from its beginning.
    entry->trackTime = status.currentPercent;
}

void TouchAndChangeSpine::UpdateTrackTime() {
    const auto entry = _animationStatus.empty() ? nullptr : _skeletonAnimation->State().GetCurrent(0);
    if (!entry) {
        return;
    }
    AnimationStatus& status = _animationStatus.front();
    std::vector<float>& steps = status.percentIncreaseWhenTouch;
    // Steps are shares of the whole duration, added to a start in seconds. For an animation of 2
    // seconds with steps 0.25 and 0.5, the first ends at 0 + 2 * 0.25 = 0.5 and the second at 0.5
    // + 2 * 0.5 = 1.5. A step of 0 is over without a release.
    const float stepEnd = status.currentPercent + entry->animation.duration * steps.at(0);
    if (entry->trackTime < stepEnd) {
        return;
    }
    entry->timeScale = 0;
    // Stores the exact end and not the track time, which may have run past it by part of a frame,
    // so the overshoot does not add up over the steps.
    status.SetCurrentPercent(stepEnd);
    steps.erase(steps.begin());
    if (steps.empty()) {
        // `status` and `steps` dangle from here on. The next run begins at its own currentPercent,
        // not where this one ended.
        _animationStatus.erase(_animationStatus.begin());
    }
}

void TouchAndChangeSpine::Step(float delta) {
    if (_completed) {
        return;
    }
    UpdateTrackTime();
    if (!_canTouch) {
        Pindle::Utils::Countdown(delta, _timeWaitTouch, _counter, _canTouch);
    }
    // Tested after UpdateTrackTime, so the kill comes in the same call that ends the last step.
    // With no runs at all, the first call completes and kills.
    if (_animationStatus.empty()) {
        _completed = true;
        BaseEntity::KillReady(_killWhenCompleted);
    }
}

void ChangeSpineWaitEntity::WaitBaseEntitiesInfo::Describe(TypeBuilder<WaitBaseEntitiesInfo>& type) {
    type.Field("entity", &WaitBaseEntitiesInfo::entity)
        .Field("animationSpineChangeName", &WaitBaseEntitiesInfo::animationSpineChangeName)
        .Field("killObjWhenChangeAnimation", &WaitBaseEntitiesInfo::killObjWhenChangeAnimation);
}

void ChangeSpineWaitEntity::Describe(TypeBuilder<ChangeSpineWaitEntity>& type) {
    type.Base<EntityBackgroundTrigger>()
        .Field("_waitBaseEntities", &ChangeSpineWaitEntity::_waitBaseEntities)
        .Field("_skeletonAnimation", &ChangeSpineWaitEntity::_skeletonAnimation);
}

void ChangeSpineWaitEntity::OnCreated() {
    EntityBackgroundTrigger::OnCreated();
    if (!_skeletonAnimation) {
        _skeletonAnimation = RequireComponent<SkeletonAnimation>();
    }
    LevelView::Current().RegisterActionRealTime(*this, [this](float) { UpdateSkeleton(); });
}

void ChangeSpineWaitEntity::UpdateSkeleton() {
    // Only the front entity is looked at. If the second dies first, its change waits until the
    // first has died too, and then follows one call later.
    if (_waitBaseEntities.empty() || !CheckListBaseEntityKilled({_waitBaseEntities.front().entity})) {
        return;
    }
    // Moved out before the erase, which destroys the entry, because its name and objects are still
    // needed below.
    const WaitBaseEntitiesInfo change = std::move(_waitBaseEntities.front());
    _waitBaseEntities.erase(_waitBaseEntities.begin());
    _skeletonAnimation->State().SetAnimation(0, change.animationSpineChangeName, true);
    for (const auto& object : change.killObjWhenChangeAnimation) {
        if (object) {
            object->SetActive(false);
        }
    }
}
