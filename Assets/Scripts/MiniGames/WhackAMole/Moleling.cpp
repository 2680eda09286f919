/*
 * Moves a pooled creature up and down and tracks whether it is free. ShowUp claims it and starts a
 * visit, which a hit cuts short through MolelingBeated and then Hide. Both ways down end in
 * ReturnToPool, which makes the creature free and inactive again. Taps go on to the manager, which
 * decides whether they count.
 */
#include "Assets/Scripts/MiniGames/WhackAMole/Moleling.h"

#include "Assets/Scripts/Level/Common/TransformComponent.h"
#include "Assets/Scripts/Level/Common/TweenComponent.h"
#include "Assets/Scripts/MiniGames/WhackAMole/MoleDozuzGameManager.h"
#include "Assets/Scripts/Utils/PindleUtils.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Tween/Tweens.h"
#include "Runtime/Core/ServiceLocator.h"

using namespace Engine;

void Moleling::Describe(TypeBuilder<Moleling>& type) {
    type.Base<EntityBackgroundTrigger>().Field("_beatedPlayEffect", &Moleling::_beatedPlayEffect);
}

void Moleling::OnCreated() {
    EntityBackgroundTrigger::OnCreated();
    _moleDozuzGameManager = Zorvane::ServiceLocator::Instance().Resolve<MoleDozuzGameManager>();
    Deactivate();
}

void Moleling::SetSprite(const std::shared_ptr<Sprite>& sprite) {
    if (sprite) {
        Owner().GetOrAddComponent<SpriteRenderer>().SetSprite(sprite);
    }
}

void Moleling::SetSortGroupLayer(int order) {
    Owner().GetOrAddComponent<SortingGroup>().SetSortingOrder(order);
}

void Moleling::SetPosition(Vector3 position) {
    TransformComponent::Of(Owner()).SetPosition(position);
}

// Without a renderer this is 0, which leaves the creature no distance to rise.
float Moleling::HalfHeight() const {
    const auto* renderer = GetComponent<SpriteRenderer>();
    return renderer ? renderer->Size().y / 2 : 0;
}

void Moleling::ShowUp(Action action, bool revert, Vector3 from, Vector3 to, float durationShow, float durationHide,
                      float delayHideTime) {
    // Tests and claims in one step. A busy creature returns here with its tween and its stored
    // action untouched.
    if (!std::exchange(_freedom, false)) {
        return;
    }
    Activate();
    _currentActionWhenCompletedShowUp = std::move(action);
    const Sequence visit = Sequence(*this).Append(Tweens::Move(Owner(), to, durationShow));
    // Without `revert` the creature stays up, and busy, until Hide is called.
    if (revert) {
        visit.AppendInterval(delayHideTime).Append(Tweens::Move(Owner(), from, durationHide)).OnComplete([this] {
            ReturnToPool();
        });
    }
    // Kept in the TweenComponent, where MolelingBeated can reach it to kill it.
    TweenComponent::Of(Owner()).SetTween(visit);
}

void Moleling::Hide(Vector3 target, float duration, float timeDelay, Action action) {
    const auto arrive = [this, action = std::move(action)] {
        if (action) {
            action();
        }
        ReturnToPool();
    };
    TweenComponent::Of(Owner()).SetTween(
        Tweens::Move(Owner(), target, duration).SetDelay(timeDelay).AddOwner(*this).OnComplete(arrive));
}

void Moleling::ReturnToPool() {
    // The action runs while the creature still counts as busy, so a ShowUp called from it would do
    // nothing. It isn't cleared here; the next successful ShowUp replaces it.
    if (_currentActionWhenCompletedShowUp) {
        _currentActionWhenCompletedShowUp();
    }
    _freedom = true;
    Deactivate();
}

void Moleling::MolelingBeated() {
    TweenComponent::Of(Owner()).Kill();
    Pindle::Utils::PlayListAutoComponent(_beatedPlayEffect);
}

void Moleling::PointerDown(Vector3 position) {
    EntityBackgroundTrigger::PointerDown(position);
    _moleDozuzGameManager->TouchHole(*this, position);
}
