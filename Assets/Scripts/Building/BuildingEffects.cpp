/*
 * Flies a hammer along a jump and plays the finishing particles, each on a pooled entity that ends
 * itself. The flight is a manual tween moved by the entity's own update. The setters must run
 * before `Animate`, which reads their values once while it builds the tween.
 */
#include "Assets/Scripts/Building/BuildingEffects.h"

#include "Engine/Core/Random.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Tween/Tweens.h"
#include "Runtime/Manager/Entity/Activity/UpdateActivity.h"

using namespace Engine;

namespace App {

void HammerFlyEffect::Describe(TypeBuilder<HammerFlyEffect>& type) {
    type.Base<Entity>().Field("_randomStartDelay", &HammerFlyEffect::_randomStartDelay);
}

void HammerFlyEffect::OnCreated() {
    // Ending the entity stops the flight too, so whoever awaits `Animate` gets false.
    AddObserver({.OnEnd = [this] { _tween.Kill(); }});
    // A copy, because whoever awaits the landing may send this very hammer off again.
    Owner().GetOrAddComponent<Zorvane::UpdateComponent>().OnUpdate(
        [this](float delta) { Tween(_tween).ManualUpdate(delta); });
}

HammerFlyEffect& HammerFlyEffect::SetRandomRotation(float min, float max) {
    _minRotation = min;
    _maxRotation = max;
    return *this;
}

HammerFlyEffect& HammerFlyEffect::SetJumpHeight(float height) {
    _jumpHeight = height;
    return *this;
}

HammerFlyEffect& HammerFlyEffect::SetRandomStartDelay(float delay) {
    _randomStartDelay = delay;
    return *this;
}

Task<bool> HammerFlyEffect::Animate(float duration, Vector2 from, Vector2 to) {
    _tween.Kill();
    _tween = BuildAnimation(duration, from, to);
    const bool landed = co_await _tween;
    // A stopped flight must not end the entity here: either it has ended already, or a newer
    // `Animate` has taken it over.
    if (landed) {
        Kill();
    }
    co_return landed;
}

Tween HammerFlyEffect::BuildAnimation(float duration, Vector2 from, Vector2 to) {
    Owner().SetEulerAngles({0, 0, Random::Range(_minRotation, _maxRotation)});
    Owner().SetPosition({from, -1});
    // With no delay and a duration of 1, the jump lasts 0.999 seconds; a delay comes on top of
    // that.
    return Sequence(*this)
        .AppendInterval(Random::Range(0.0f, _randomStartDelay))
        .Append(Tweens::Jump(Owner(), {to, 0}, _jumpHeight, duration * 0.999f).SetEase(Ease::InSine))
        .SetManual();
}

void BuildingCompleteEffect::Describe(TypeBuilder<BuildingCompleteEffect>& type) {
    type.Base<Entity>().Field("_particle", &BuildingCompleteEffect::_particle);
}

void BuildingCompleteEffect::OnCreated() {
    _particle->SetStoppedCallback([this] { Kill(); });
}

void BuildingCompleteEffect::Play() {
    _particle->Play();
}

}  // namespace App
