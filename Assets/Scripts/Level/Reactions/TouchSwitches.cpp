/*
 * Small reactions to a press or a release, and two auto components that switch touch components on
 * and off. Each touch handler passes the event to the base class first and then adds its own
 * effect. The auto components share one list and one switching method, and differ in the value
 * that Play hands to it and in whether the list is switched off at creation by default.
 */
#include "Assets/Scripts/Level/Reactions/TouchSwitches.h"

#include "Engine/Core/Log.h"
#include "Engine/Render/SpriteRenderer.h"

using namespace Engine;

void TouchAndActive::Describe(TypeBuilder<TouchAndActive>& type) {
    type.Base<EntityBackgroundTrigger>()
        .Field("_statusActive", &TouchAndActive::_statusActive)
        .Field("_revert", &TouchAndActive::_revert);
}

void TouchAndActive::TouchDown(Vector3 position) {
    EntityBackgroundTrigger::TouchDown(position);
    SetTargetsActive(_statusActive);
}

void TouchAndActive::TouchUp(Vector3 position) {
    EntityBackgroundTrigger::TouchUp(position);
    // The release sets the opposite of the press, not what a target was before. With _statusActive
    // true, a target that was already active ends up inactive.
    if (_revert) {
        SetTargetsActive(!_statusActive);
    }
}

void TouchAndActive::SetTargetsActive(bool active) const {
    for (const auto& target : _targets) {
        // References that are not set are skipped, so a gap in the list does not keep the others
        // from being switched.
        if (target) {
            target->SetActive(active);
        }
    }
}

void TouchAndPlay::Describe(TypeBuilder<TouchAndPlay>& type) {
    type.Base<EntityBackgroundTrigger>().Field("_autoComponents", &TouchAndPlay::_autoComponents);
}

void TouchAndPlay::TouchDown(Vector3 position) {
    EntityBackgroundTrigger::TouchDown(position);
    for (const Ref<AutoComponent>& component : _autoComponents) {
        if (component) {
            // The listed component only leads to its object, and the lookup there decides what
            // plays. Two entries on one object therefore play the same component twice.
            component->RequireComponent<IPlay>().Play();
        }
    }
}

void TouchAndVibration::Describe(TypeBuilder<TouchAndVibration>& type) {
    type.Base<EntityBackgroundTrigger>()
        .Field("_touchDown", &TouchAndVibration::_touchDown)
        .Field("_touchUp", &TouchAndVibration::_touchUp);
}

void TouchAndVibration::TouchDown(Vector3 position) {
    EntityBackgroundTrigger::TouchDown(position);
    Pindle::Utils::Vibrate(_touchDown);
}

void TouchAndVibration::TouchUp(Vector3 position) {
    EntityBackgroundTrigger::TouchUp(position);
    Pindle::Utils::Vibrate(_touchUp);
}

void TouchChangeMaskInteraction::Describe(TypeBuilder<TouchChangeMaskInteraction>& type) {
    type.Base<EntityBackgroundTrigger>()
        .Field("_maskInteraction", &TouchChangeMaskInteraction::_maskInteraction)
        .Field("_revert", &TouchChangeMaskInteraction::_revert);
}

void TouchChangeMaskInteraction::OnCreated() {
    EntityBackgroundTrigger::OnCreated();
    // Adding a missing renderer here lets the touch handlers require one. The value is read once,
    // at creation, so a later change made elsewhere is lost when the release reverts to it.
    _cached = Owner().GetOrAddComponent<SpriteRenderer>().GetMaskInteraction();
}

void TouchChangeMaskInteraction::TouchDown(Vector3 position) {
    EntityBackgroundTrigger::TouchDown(position);
    RequireComponent<SpriteRenderer>().SetMaskInteraction(_maskInteraction);
}

void TouchChangeMaskInteraction::TouchUp(Vector3 position) {
    EntityBackgroundTrigger::TouchUp(position);
    if (_revert) {
        RequireComponent<SpriteRenderer>().SetMaskInteraction(_cached);
    }
}

void AutoSwitchEntityBackgroundTrigger::Describe(TypeBuilder<AutoSwitchEntityBackgroundTrigger>& type) {
    type.Base<AutoComponent>()
        .Field("_awake", &AutoSwitchEntityBackgroundTrigger::_awake)
        .Field("_backgroundTriggers", &AutoSwitchEntityBackgroundTrigger::_backgroundTriggers);
}

void AutoSwitchEntityBackgroundTrigger::OnCreated() {
    AutoComponent::OnCreated();
    // The activating component sets _awake in its constructor; the deactivating one leaves it
    // false, so by default its triggers stay as they are until Play.
    if (_awake) {
        SetTriggersActive(false);
    }
}

void AutoSwitchEntityBackgroundTrigger::SetTriggersActive(bool active) const {
    for (const Ref<EntityBackgroundTrigger>& trigger : _backgroundTriggers) {
        if (trigger) {
            // This goes to the trigger component itself and not to its object, unlike a call
            // through Owner().
            trigger->SetActive(active);
        }
    }
}

void AutoActivateEntityBackgroundTrigger::Describe(TypeBuilder<AutoActivateEntityBackgroundTrigger>& type) {
    type.Base<AutoSwitchEntityBackgroundTrigger>();
}

void AutoActivateEntityBackgroundTrigger::Play() {
    AutoComponent::Play();
    Log::Info("{} isplaying", Owner().Name());
    SetTriggersActive(true);
}

void AutoDeactivateEntityBackgroundTrigger::Describe(TypeBuilder<AutoDeactivateEntityBackgroundTrigger>& type) {
    type.Base<AutoSwitchEntityBackgroundTrigger>();
}

void AutoDeactivateEntityBackgroundTrigger::Play() {
    AutoComponent::Play();
    SetTriggersActive(false);
}
