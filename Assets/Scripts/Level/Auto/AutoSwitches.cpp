/*
 * Switches an object, colliders or rigid bodies to another state, or destroys the object. Where
 * there is an awake flag, OnCreated can put the targets in a starting state that Play later
 * changes. Every Play here calls the base Play before it makes its own change.
 */
#include "Assets/Scripts/Level/Auto/AutoSwitches.h"

#include <algorithm>

using namespace Engine;

void AutoActivateComponent::Describe(TypeBuilder<AutoActivateComponent>& type) {
    type.Base<AutoComponent>()
        .Field("_status", &AutoActivateComponent::_status)
        .Field("_awake", &AutoActivateComponent::_awake)
        .Field("_killWhenCompleted", &AutoActivateComponent::_killWhenCompleted);
}

void AutoActivateComponent::OnCreated() {
    AutoComponent::OnCreated();
    if (_awake) {
        // With `_status` true the object starts hidden and Play shows it; with false it is the
        // other way round. Without `_awake` the object keeps the state it came with.
        Owner().SetActive(!_status);
    }
}

void AutoActivateComponent::Play() {
    AutoComponent::Play();
    Owner().SetActive(_status);
    BaseEntity::KillReady(_killWhenCompleted);
}

void AutoActivateCollider::Describe(TypeBuilder<AutoActivateCollider>& type) {
    type.Base<AutoComponent>()
        .Field("_status", &AutoActivateCollider::_status)
        .Field("_awake", &AutoActivateCollider::_awake)
        .Field("_target", &AutoActivateCollider::_target);
}

void AutoActivateCollider::OnCreated() {
    AutoComponent::OnCreated();
    if (_awake) {
        EnableTargets(!_status);
    }
}

void AutoActivateCollider::Play() {
    AutoComponent::Play();
    EnableTargets(_status);
    // The lock belongs to this component's own collider, so it is cancelled only when that
    // collider is itself among the targets, whichever state they were given.
    if (std::ranges::count(_target, GetComponent<Collider>(), &Ref<Collider>::Get) > 0) {
        CancelColliderLock();
    }
}

void AutoActivateCollider::EnableTargets(bool enabled) {
    for (const Ref<Collider>& collider : _target) {
        // Entries that refer to nothing are passed over, so one missing collider does not keep the
        // others from being switched.
        if (collider) {
            collider->SetEnabled(enabled);
        }
    }
}

void AutoChangeBodyType2D::Describe(TypeBuilder<AutoChangeBodyType2D>& type) {
    type.Base<AutoComponent>()
        .Field("_awakeChangeType", &AutoChangeBodyType2D::_awakeChangeType)
        .Field("_defaultType", &AutoChangeBodyType2D::_defaultType)
        .Field("_changeType", &AutoChangeBodyType2D::_changeType)
        .Field("_target", &AutoChangeBodyType2D::_target);
}

void AutoChangeBodyType2D::OnCreated() {
    AutoComponent::OnCreated();
    // Has to come before the starting change, so that the object's own body gets it too. An object
    // with an empty list must therefore have a rigid body.
    if (_target.empty()) {
        _target.emplace_back(RequireComponent<Rigidbody>());
    }
    if (_awakeChangeType) {
        ChangeTargets(_changeType);
    }
}

void AutoChangeBodyType2D::Play() {
    AutoComponent::Play();
    // With the flag on, the bodies have been `_changeType` since creation, and this puts them at
    // `_defaultType`. With it off, they keep their own type until now, and `_defaultType` is not
    // used.
    ChangeTargets(_awakeChangeType ? _defaultType : _changeType);
}

void AutoChangeBodyType2D::ChangeTargets(BodyType bodyType) {
    for (const Ref<Rigidbody>& body : _target) {
        if (body) {
            body->SetBodyType(bodyType);
        }
    }
}

void AutoDestroy::Describe(TypeBuilder<AutoDestroy>& type) {
    type.Base<AutoComponent>().Field("_killWhenCompleted", &AutoDestroy::_killWhenCompleted);
}

void AutoDestroy::Play() {
    AutoComponent::Play();
    // The list is a field of a component on the very object that is about to go, so it is dealt
    // with before the object is destroyed.
    BaseEntity::KillReady(_killWhenCompleted);
    Owner().Destroy();
}
