/*
 * Holds the steps that send something out instead of moving their object: particles, a sound, a
 * vibration, a timed kill and a notice to the level's observers. Each Play also calls the base
 * Play directly, so the chain does not wait for an effect to finish. The waiting step has its
 * timing worked out beforehand, in OnCreated.
 */
#include "Assets/Scripts/Level/Auto/AutoSignals.h"

#include "Assets/Scripts/Level/Common/TransformComponent.h"
#include "Assets/Scripts/Level/Core/LevelView.h"
#include "Assets/Scripts/Level/Core/ObjectFactory.h"
#include "Engine/Render/ParticleSystem.h"
#include "Runtime/Core/ServiceLocator.h"

using namespace Engine;

void AutoPlayParticle::Describe(TypeBuilder<AutoPlayParticle>& type) {
    type.Base<AutoComponent>()
        .Field("_particleSystems", &AutoPlayParticle::_particleSystems)
        .Field("_posSpawnPartical", &AutoPlayParticle::_posSpawnPartical)
        .Field("_killWhenCompleted", &AutoPlayParticle::_killWhenCompleted);
}

void AutoPlayParticle::Play() {
    const auto& factory = Zorvane::ServiceLocator::Instance().Resolve<App::IObjectFactory>();
    const Vector3 place = (_posSpawnPartical ? *_posSpawnPartical : Owner()).Position();
    for (const std::string& key : _particleSystems) {
        // A key for which the factory gives nothing is skipped, and the rest still spawn.
        if (const auto effectTemplate = factory.Get(key)) {
            auto& effect = Instantiate(*effectTemplate, &Owner());
            // The effect is a child of this object even when `_posSpawnPartical` is elsewhere, so
            // its place is set explicitly after it is made.
            TransformComponent::Of(effect).SetPosition(place);
            effect.RequireComponent<ParticleSystem>().Play();
        }
    }
    // The list goes as the effects start, not when they have died away.
    BaseEntity::KillReady(_killWhenCompleted);
    AutoComponent::Play();
}

void AutoPlaySound::Describe(TypeBuilder<AutoPlaySound>& type) {
    type.Base<AutoComponent>().Field("_audio", &AutoPlaySound::_audio);
}

void AutoPlaySound::Play() {
    AutoComponent::Play();
    Pindle::Utils::PlaySound(_audio);
}

void AutoVibration::Describe(TypeBuilder<AutoVibration>& type) {
    type.Base<AutoComponent>().Field("_strengthVibration", &AutoVibration::_strengthVibration);
}

void AutoVibration::Play() {
    AutoComponent::Play();
    Pindle::Utils::Vibrate(_strengthVibration);
}

void AutoWaitOtherAutoCompleted::Describe(TypeBuilder<AutoWaitOtherAutoCompleted>& type) {
    type.Base<AutoComponent>()
        .Field("_autoComponents", &AutoWaitOtherAutoCompleted::_autoComponents)
        .Field("_killWhenCompleted", &AutoWaitOtherAutoCompleted::_killWhenCompleted);
}

void AutoWaitOtherAutoCompleted::OnCreated() {
    _delay = 0;
    // Replaces whatever delay was set with the sum for the others. Delays of 1 and 0 with
    // durations of 0.5 and 2 give 1.5 + 2 = 3.5 seconds, even if the two play at the same time.
    // Every entry must be set, as none is checked.
    for (const Ref<AutoComponent>& other : _autoComponents) {
        _delay += other->GetDelay() + other->GetDuration();
    }
    // Both calls come after the sum, so whatever they take from `_delay` is the new value.
    ResetStatus();
    AutoComponent::OnCreated();
}

void AutoWaitOtherAutoCompleted::Play() {
    BaseEntity::KillReady(_killWhenCompleted);
    AutoComponent::Play();
}

void WaitForWin::Play() {
    AutoComponent::Play();
    LevelView::Current().LevelSceneObserver().Notify(&LevelSceneObserver::WaitForWin);
}
