/*
 * Runs the countdown that lets a reaction play by itself. Unless that is turned off, OnCreated
 * registers Step with the level, and Step waits for the entities, then the delay, then the counter
 * before it calls Play. Play sets off the chained components, marks this one completed and locks
 * its collider for a while. Subclasses add their own effect to Play.
 */
#include "Assets/Scripts/Level/Auto/AutoComponent.h"

#include "Assets/Scripts/Level/Common/TweenComponent.h"
#include "Assets/Scripts/Level/Core/LevelView.h"
#include "Assets/Scripts/Utils/PindleUtils.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/ScopeExit.h"
#include "Engine/Physics/Collider.h"

using namespace Engine;

namespace {

constexpr std::string_view ColliderLock = "ActiveCollider2D";

}  // namespace

void AutoComponent::Describe(TypeBuilder<AutoComponent>& type) {
    type.Base<Component, IAuto, IPlay>()
        .Field("_turnOffRealtime", &AutoComponent::_turnOffRealtime)
        .Field("_node", &AutoComponent::_node)
        .Field("_delay", &AutoComponent::_delay)
        .Field("_duration", &AutoComponent::_duration)
        .Field("_waitEntities", &AutoComponent::_waitEntities)
        .Field("_playAutoComponentWhenCompleted", &AutoComponent::_playAutoComponentWhenCompleted);
}

void AutoComponent::OnCreated() {
    _delayCounter = _delay;
    if (!_turnOffRealtime) {
        LevelView::Current().RegisterActionRealTime(*this, [this](float delta) { Step(delta); });
    }
}

void AutoComponent::ResetStatus() {
    _completed = false;
    _counter = _duration;
    _delayCounter = _delay;
}

void AutoComponent::AddWaitEntity(const EntityList& entities) {
    _waitEntities.insert(_waitEntities.end(), entities.begin(), entities.end());
}

bool AutoComponent::IsWaiting() {
    for (std::size_t index = 0; index < _waitEntities.size();) {
        // Erasing moves the next entry into this index, so the index only advances past entries
        // that are kept. One ready entity is enough to go on waiting.
        if (!_waitEntities[index]) {
            Log::Warning("{0}: this wait entity is null at index {1}", Owner().Name(), index);
            _waitEntities.erase(_waitEntities.begin() + index);  // Or the warning would fill the log.
        } else if (_waitEntities[index++]->IsReady()) {
            return true;
        }
    }
    return false;
}

void AutoComponent::Step(float delta) {
    if (_completed || IsWaiting()) {
        return;
    }
    _delayCounter -= delta;
    if (_delayCounter > 0) {
        return;
    }
    Owner().SetActive(true);
    // Still 0 if ResetStatus has not loaded it, so the effect plays in the very step that ends the
    // delay. After a reset with a delay of 1 and a duration of 2, it plays after about 3 seconds.
    _counter -= delta;
    if (_counter < 0) {
        Play();
    }
}

void AutoComponent::Play() {
    // Marks this component as being in the chain. If the chain comes back here, the throw replaces
    // an endless recursion, and the outer call's scope exit clears the mark as the exception
    // passes.
    if (std::exchange(_playingChain, true)) {
        throw std::logic_error("The chain of auto components on " + Owner().Name() + " leads back to itself");
    }
    const ScopeExit chainEnded([this] { _playingChain = false; });
    Pindle::Utils::PlayListAutoComponent(_playAutoComponentWhenCompleted);
    _completed = true;
    if (const Ref collider = GetComponent<Collider>()) {
        collider->SetEnabled(false);
        // Filed under a key, so that CancelColliderLock can cancel this call by name.
        CallLater(_delay + _duration, [collider] { collider->SetEnabled(true); }, ColliderLock);
    }
}

void AutoComponent::Hold(const Tween& tween) {
    TweenComponent::Of(Owner()).SetTween(tween);
}

void AutoComponent::CancelColliderLock() {
    CancelCalls(ColliderLock);
}
