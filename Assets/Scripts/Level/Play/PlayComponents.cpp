/*
 * Carries out what the play components do once they are played: a random push, a particle effect
 * or one step of growth. The particle component then checks every second whether its effect is
 * over. The growing one spends _canScale on each step, whether a trigger overlap or a direct Play
 * asked for it, and a countdown gives the flag back.
 */
#include "Assets/Scripts/Level/Play/PlayComponents.h"

#include <algorithm>

#include "Assets/Scripts/Level/Common/TransformComponent.h"
#include "Assets/Scripts/Level/Core/LevelView.h"
#include "Assets/Scripts/Level/Core/Settings.h"
#include "Assets/Scripts/Level/Touch/EntityBackgroundTrigger.h"
#include "Assets/Scripts/Utils/PindleUtils.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Render/ParticleSystem.h"
#include "Runtime/Core/ServiceLocator.h"

using namespace Engine;

void AddForcePlayComponent::Range::Describe(TypeBuilder<Range>& type) {
    type.Field("from", &Range::from).Field("to", &Range::to);
}

void AddForcePlayComponent::Describe(TypeBuilder<AddForcePlayComponent>& type) {
    type.Base<PlayComponent>()
        .Field("_xAxis", &AddForcePlayComponent::_xAxis)
        .Field("_yAxis", &AddForcePlayComponent::_yAxis);
}

void AddForcePlayComponent::Play() {
    if (Rigidbody* body = GetComponent<Rigidbody>()) {
        body->AddForce({Random::Range(_xAxis.from, _xAxis.to), Random::Range(_yAxis.from, _yAxis.to)});
    }
}

void ParticlePlayComponent::Describe(TypeBuilder<ParticlePlayComponent>& type) {
    type.Base<PlayComponent>().Field("_killOnEnd", &ParticlePlayComponent::_killOnEnd);
}

void ParticlePlayComponent::Play() {
    _particleSystem = RequireComponent<ParticleSystem>();
    _particleSystem->Play();
    // Without this, a second Play would leave two repeating checks running.
    CancelCalls();
    CallRepeating(1, 1, [this] { End(); });
}

void ParticlePlayComponent::End() {
    if (_killOnEnd && _particleSystem && _particleSystem->IsStopped()) {
        Owner().Destroy();
    }
}

void OnTriggerAndScalePlayComponent::Describe(TypeBuilder<OnTriggerAndScalePlayComponent>& type) {
    type.Base<PlayComponent>()
        .Field("_doNothing", &OnTriggerAndScalePlayComponent::_doNothing)
        .Field("_touchTarget", &OnTriggerAndScalePlayComponent::_touchTarget)
        .Field("_deltaScale", &OnTriggerAndScalePlayComponent::_deltaScale)
        .Field("_timeDelay", &OnTriggerAndScalePlayComponent::_timeDelay)
        .Field("_maxScale", &OnTriggerAndScalePlayComponent::_maxScale);
}

void OnTriggerAndScalePlayComponent::OnCreated() {
    _scaleCached = Owner().LocalScale();
    // One slot for each touch target, at the same index, which Rubs relies on.
    _lastPosTarget.assign(_touchTarget.size(), Vector3(0));
    LevelView::Current().RegisterActionRealTime(*this, [this](float delta) {
        if (!_canScale) {
            Pindle::Utils::Countdown(delta, _timeDelay, _counter, _canScale);
        }
    });
}

void OnTriggerAndScalePlayComponent::Play() {
    // Reads and spends the flag in one go, so the next step has to wait for the countdown.
    if (!std::exchange(_canScale, false)) {
        return;
    }
    const auto grown = [this](int axis) {
        // From a start of 1 with a delta of 0.1 and a maximum of 1.25, the steps give 1.1, 1.2 and
        // then 1.25 instead of 1.3. A result below the starting scale is lifted back to it.
        const float scale = Owner().LocalScale()[axis] + _deltaScale;
        return scale < _scaleCached[axis] ? _scaleCached[axis] : std::min(scale, _maxScale[axis]);
    };
    TransformComponent::Of(Owner()).SetLocalScale({grown(0), grown(1), grown(1)}, Owner().Name());
}

void OnTriggerAndScalePlayComponent::ResetDefault() {
    TransformComponent::Of(Owner()).SetLocalScale(_scaleCached, Owner().Name() + " - reset default");
}

void OnTriggerAndScalePlayComponent::OnTriggerOverlap(Collider& other) {
    // Rubs has to come last because it stores the target's position. Called during the pause, it
    // would use up movement that should count towards the next step.
    if (!Settings::isPaused && _canScale && !_doNothing && Rubs(other.Owner())) {
        Play();
    }
}

bool OnTriggerAndScalePlayComponent::Rubs(const Engine::SceneObject& object) {
    constexpr float LeastMovement = 1e-5f;
    const auto listed = std::ranges::find(_touchTarget, &object, &Ref<Engine::SceneObject>::Get);
    // Only a listed target that is also the background trigger's current one has to be held and
    // moving. Whatever else overlaps counts as rubbing at once.
    if (listed == _touchTarget.end() ||
        Zorvane::ServiceLocator::Instance().Resolve<IBackgroundTrigger>().IsTarget() != &object) {
        return true;
    }
    Vector3& lastPosition = _lastPosTarget.at(listed - _touchTarget.begin());
    // The distance is taken from the last position that counted, not from the last call, so slow
    // movement adds up: three moves of 0.000004 in one direction make 0.000012 and pass.
    if (!object.RequireComponent<IEntityBackgroundTrigger>().IsHold() ||
        glm::distance(object.Position(), lastPosition) < LeastMovement) {
        return false;
    }
    lastPosition = object.Position();
    return true;
}
