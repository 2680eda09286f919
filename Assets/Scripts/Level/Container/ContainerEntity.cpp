/*
 * Collects pieces of one type until the container is full, then lets it die. `AfterKill` is the
 * entrance: it accepts or refuses a piece by room, lid and type, and counts those it accepts. A
 * release then tries `Kill`, which succeeds only when the container is full and its lid, if it has
 * one, is shut. Containers share the manager's record of taken types.
 */
#include "Assets/Scripts/Level/Container/ContainerEntity.h"

#include "Assets/Scripts/Level/Reactions/ChangeSpritePlus.h"
#include "Engine/Physics/Collider.h"
#include "Runtime/Core/ServiceLocator.h"

using namespace Engine;

namespace {

constexpr std::string_view NoType = "none";

}  // namespace

void ContainerEntityManager::Describe(TypeBuilder<ContainerEntityManager>& type) {
    type.Base<Component, IContainerEntityManager>();
}

void ContainerEntityManager::OnCreated() {
    // Provided on creation, because containers look it up on their first frame.
    Zorvane::ServiceLocator::Instance().Provide(*this);
}

void ContainerEntity::Describe(TypeBuilder<ContainerEntity>& type) {
    type.Base<BaseEntity>()
        .Field("_maxItemInContainer", &ContainerEntity::_maxItemInContainer)
        .Field("_fixType", &ContainerEntity::_fixType)
        .Field("_checkChangeSpriteCompleted", &ContainerEntity::_checkChangeSpriteCompleted)
        .Field("_indexChangeSpritePlus", &ContainerEntity::_indexChangeSpritePlus)
        .Field("_changeSpriteDefaultWhenKilled", &ContainerEntity::_changeSpriteDefaultWhenKilled)
        .Field("_turnOffColliderWhenKill", &ContainerEntity::_turnOffColliderWhenKill);
}

void ContainerEntity::OnFirstFrame() {
    _manager = Zorvane::ServiceLocator::Instance().Resolve<IContainerEntityManager>();
    if (!_fixType) {
        // Drops an authored type, so that the first piece can choose one.
        type = NoType;
    }
}

GamePlay::Activity::ChangeSpritePlus* ContainerEntity::Lid() const {
    // With the check off there is no lid, so neither the entrance nor the death waits for one.
    return _checkChangeSpriteCompleted ? GetComponent<GamePlay::Activity::ChangeSpritePlus>() : nullptr;
}

bool ContainerEntity::AfterKill(std::string_view typeAssassin) {
    const auto* lid = Lid();
    // With a maximum of 2, the third piece is refused here. The lid test is the reverse of the one
    // in `Kill`.
    if (IsFull() || (lid && lid->IndexChange() == _indexChangeSpritePlus)) {
        return false;
    }
    // If another container has the type, this one stays untyped and the next test refuses the
    // piece.
    if (type == NoType && _manager->CheckTypeValid(typeAssassin)) {
        type = typeAssassin;
        _manager->AddType(type);
    }
    if (type != typeAssassin) {
        return false;
    }
    ++_itemCount;
    return true;
}

void ContainerEntity::OnReleased() {
    BaseEntity::OnReleased();
    if (ready) {
        Kill();
    }
}

bool ContainerEntity::Kill() {
    auto* lid = Lid();
    // With a shut index of 1, a full container at count 0 stays alive until the switcher reaches
    // 1.
    if (!IsFull() || (lid && lid->IndexChange() != _indexChangeSpritePlus)) {
        return false;
    }
    if (lid) {
        if (_changeSpriteDefaultWhenKilled) {
            // The reset may change the lid's count, so it comes after the test above.
            lid->ChangeSpriteDefault();
        }
        lid->SetActive(false);
    }
    // With the flag off this switches the collider on, whatever its state was.
    RequireComponent<Collider>().SetEnabled(!_turnOffColliderWhenKill);
    return BaseEntity::Kill();
}
