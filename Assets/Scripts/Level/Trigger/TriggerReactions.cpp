/*
 * Reacts to colliders that touch a trigger by swapping sprites, turning the object that came in,
 * or destroying it. The first two share TargetTrigger, whose wait list holds them back and whose
 * target list picks the objects that matter. The sprite swap keeps no state, as both pictures are
 * set in its fields. The rotation remembers one Turn per object, made on the first accepted
 * contact and used again by later ones, so that leaving can restore the starting angles.
 */
#include "Assets/Scripts/Level/Trigger/TriggerReactions.h"

#include <algorithm>

#include "Assets/Scripts/Level/Common/TweenComponent.h"
#include "Assets/Scripts/Level/Touch/EntityBackgroundTrigger.h"
#include "Assets/Scripts/Utils/PindleUtils.h"
#include "Engine/Core/Enum.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Tween/Tweens.h"

using namespace Engine;

void TargetTrigger::Describe(TypeBuilder<TargetTrigger>& type) {
    type.Base<Component>()
        .Field("_targetObjects", &TargetTrigger::_targetObjects)
        .Field("_waitEntitiesKill", &TargetTrigger::_waitEntitiesKill);
}

bool TargetTrigger::IsWaiting() const {
    return !EntityBackgroundTrigger::CheckListBaseEntityKilled(_waitEntitiesKill);
}

// Compares the objects themselves, not their tags or keys; an empty list matches nothing.
bool TargetTrigger::IsTarget(const Collider& other) const {
    return std::ranges::count(_targetObjects, &other.Owner(), &Ref<SceneObject>::Get) > 0;
}

void ChangeSpriteOnTriggerPlus::Target::Describe(TypeBuilder<Target>& type) {
    type.Field("spriteRenderer", &Target::spriteRenderer)
        .Field("spriteChange", &Target::spriteChange)
        .Field("originalSprite", &Target::originalSprite);
}

void ChangeSpriteOnTriggerPlus::Describe(TypeBuilder<ChangeSpriteOnTriggerPlus>& type) {
    type.Base<TargetTrigger>()
        .Field("_targets", &ChangeSpriteOnTriggerPlus::_targets)
        .Field("_revert", &ChangeSpriteOnTriggerPlus::_revert);
}

void ChangeSpriteOnTriggerPlus::OnTriggerContact(Collider& other) {
    Show(other, &Target::spriteChange);
}

void ChangeSpriteOnTriggerPlus::OnTriggerLeave(Collider& other) {
    if (_revert) {
        Show(other, &Target::originalSprite);
    }
}

// The member pointer picks which of a Target's two sprites to show, so that entering and leaving
// go through the same checks. The original comes from its field, not from what the renderer showed
// before.
void ChangeSpriteOnTriggerPlus::Show(const Collider& other, std::shared_ptr<Sprite> Target::* sprite) const {
    if (IsWaiting() || !IsTarget(other)) {
        return;
    }
    for (const Target& target : _targets) {
        target.spriteRenderer->SetSprite(target.*sprite);
    }
}

void RotationOnTriggerPlus::Describe(TypeBuilder<RotationOnTriggerPlus>& type) {
    type.Base<TargetTrigger>()
        .Field("_targetRotation", &RotationOnTriggerPlus::_targetRotation)
        .Field("_duration", &RotationOnTriggerPlus::_duration)
        .Field("_easeType", &RotationOnTriggerPlus::_easeType)
        .Field("_audioEnter", &RotationOnTriggerPlus::_audioEnter)
        .Field("_audioExit", &RotationOnTriggerPlus::_audioExit);
}

void RotationOnTriggerPlus::OnTriggerContact(Collider& other) {
    if (IsWaiting()) {
        return;
    }
    if (IsTarget(other)) {
        Turn* turn = FindTurn(other);
        // The resting angles are taken once and kept. If an object rests at 0 and the target
        // rotation is 90, one that comes in again while still at 40 turns to 90 and, on leaving,
        // goes back to 0, not to 40.
        if (!turn) {
            turn = &_tweens.emplace_back(Turn{other.Owner(), other.Owner().LocalEulerAngles(), {}});
        }
        Start(*turn, _targetRotation);
        RequireComponent<Collider>().SetEnabled(true);  // The turn back that would have done this may be cut short.
    }
    Pindle::Utils::PlaySound(_audioEnter);
}

void RotationOnTriggerPlus::OnTriggerLeave(Collider& other) {
    if (IsWaiting()) {
        return;
    }
    // A target that came in while the wait list lived was never turned.
    if (Turn* turn = FindTurn(other)) {
        RequireComponent<Collider>().SetEnabled(false);
        Start(*turn, turn->restingAngles);
        // The callback uses this component, so the tween is tied to it as well.
        turn->tween.AddOwner(*this).OnComplete([this] { RequireComponent<Collider>().SetEnabled(true); });
    }
    Pindle::Utils::PlaySound(_audioExit);
}

// The pointer goes into _tweens, where the next emplace_back can invalidate it, so it must not be
// kept.
RotationOnTriggerPlus::Turn* RotationOnTriggerPlus::FindTurn(const Collider& other) {
    const auto found = std::ranges::find(_tweens, Ref(other.Owner()), &Turn::object);
    return found == _tweens.end() ? nullptr : &*found;
}

void RotationOnTriggerPlus::Start(Turn& turn, Vector3 angles) {
    // Two tweens on one object would pull it towards different angles, so the old one goes first,
    // and its completion callback with it.
    turn.tween.Kill();
    turn.tween = Tweens::LocalRotate(*turn.object, angles, _duration).SetEase(_easeType);
    TweenComponent::Of(Owner()).SetTween(turn.tween);
}

void TriggerDestroyObject::Describe(TypeBuilder<TriggerDestroyObject>& type) {
    type.Base<Component>().Field("_tag", &TriggerDestroyObject::_tag);
}

void TriggerDestroyObject::OnTriggerContact(Collider& other) {
    // Matches by enumerator name, so renaming an enumerator changes the object tag it stands for.
    // An empty _tag destroys nothing.
    if (std::ranges::any_of(_tag, [&](Tag tag) { return other.Owner().Tag() == EnumName(tag); })) {
        other.Owner().Destroy();
    }
}
