/*
 * Kills entities in answer to touches, once the entities on a wait list are dead. The first class
 * looks for its victims by place: it kills only listed entities whose colliders lie in a box
 * around a target position. The other two kill their list wherever its members are, and fall back
 * on the entity of their own object when the list is empty. They differ in when they act: one on
 * the press or the release, as configured, the other on the release alone.
 */
#include "Assets/Scripts/Level/Reactions/TouchKills.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"

using namespace Engine;

namespace {

// A list that has entries is left alone. Without an entity on the owner, an empty list stays
// empty.
void DefaultToOwnEntity(EntityList& entities, const SceneObject& owner) {
    if (auto* own = owner.GetComponent<BaseEntity>(); own && entities.empty()) {
        entities.emplace_back(own);
    }
}

}  // namespace

void TouchAndKillEntity::Describe(TypeBuilder<TouchAndKillEntity>& type) {
    type.Base<EntityBackgroundTrigger>()
        .Field("_touchUp", &TouchAndKillEntity::_touchUp)
        .Field("_touchDrag", &TouchAndKillEntity::_touchDrag)
        .Field("_touchDown", &TouchAndKillEntity::_touchDown)
        .Field("_targetPos", &TouchAndKillEntity::_targetPos)
        .Field("_radius", &TouchAndKillEntity::_radius)
        .Field("_targetEntity", &TouchAndKillEntity::_targetEntity)
        .Field("_waitEntitiesKilled", &TouchAndKillEntity::_waitEntitiesKilled);
}

void TouchAndKillEntity::OnCreated() {
    EntityBackgroundTrigger::OnCreated();
    if (!_targetPos) {
        _targetPos = Owner();
    }
}

void TouchAndKillEntity::TouchDown(Vector3 position) {
    EntityBackgroundTrigger::TouchDown(position);
    KillIf(_touchDown);
}

// Tests again at every drag call, so a single sweep can kill several entities as the box reaches
// them.
void TouchAndKillEntity::TouchDrag(Vector3) {
    KillIf(_touchDrag);
}

void TouchAndKillEntity::TouchUp(Vector3 position) {
    EntityBackgroundTrigger::TouchUp(position);
    KillIf(_touchUp);
}

void TouchAndKillEntity::KillIf(bool touchActs) {
    if (touchActs && CheckListBaseEntityKilled(_waitEntitiesKilled)) {
        CheckAndKill();
    }
}

void TouchAndKillEntity::CheckAndKill() {
    for (const Collider* hit : Physics::OverlapBox(_targetPos->Position(), _radius)) {
        auto* entity = hit->GetComponent<BaseEntity>();
        // The order of the tests matters: the erase comes last, so an entity that is not ready yet
        // stays listed for a later touch. The erase removes all entries for the entity, so this
        // component does not kill it a second time.
        if (entity && entity->IsReady() && std::erase(_targetEntity, Ref(entity)) > 0) {
            entity->Kill();
        }
    }
}

void TouchKillPlus::Describe(TypeBuilder<TouchKillPlus>& type) {
    type.Base<EntityBackgroundTrigger>()
        .Field("_entitiesTarget", &TouchKillPlus::_entitiesTarget)
        .Field("_waitEntityKilled", &TouchKillPlus::_waitEntityKilled)
        .Field("_touchType", &TouchKillPlus::_touchType);
}

void TouchKillPlus::OnCreated() {
    EntityBackgroundTrigger::OnCreated();
    DefaultToOwnEntity(_entitiesTarget, Owner());
}

// A press that is not the configured kind skips the base class's handler as well as the kill.
// TouchUp mirrors this.
void TouchKillPlus::TouchDown(Vector3 position) {
    if (_touchType == BackgroundTrigger::TypeTouch::Down) {
        EntityBackgroundTrigger::TouchDown(position);
        TouchKill();
    }
}

void TouchKillPlus::TouchUp(Vector3 position) {
    if (_touchType == BackgroundTrigger::TypeTouch::Up) {
        EntityBackgroundTrigger::TouchUp(position);
        TouchKill();
    }
}

void TouchKillPlus::TouchKill() {
    if (CheckListBaseEntityKilled(_waitEntityKilled)) {
        BaseEntity::KillReady(_entitiesTarget);
    }
}

void TouchKillPlusPlus::Describe(TypeBuilder<TouchKillPlusPlus>& type) {
    type.Base<EntityBackgroundTrigger>()
        .Field("_entitiesTarget", &TouchKillPlusPlus::_entitiesTarget)
        .Field("_waitEntityKilled", &TouchKillPlusPlus::_waitEntityKilled);
}

void TouchKillPlusPlus::OnCreated() {
    EntityBackgroundTrigger::OnCreated();
    DefaultToOwnEntity(_entitiesTarget, Owner());
}

void TouchKillPlusPlus::TouchUp(Vector3 position) {
    EntityBackgroundTrigger::TouchUp(position);
    if (CheckListBaseEntityKilled(_waitEntityKilled)) {
        BaseEntity::KillEach(_entitiesTarget);
    }
}
