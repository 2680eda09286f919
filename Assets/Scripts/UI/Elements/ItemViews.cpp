/*
 * Serves the display of item balances: a landing point for icons, a scale punch for the balance,
 * and the link between a balance view and its store item. ItemView does its work once, on
 * creation, while ItemViewEffect can be replayed at will.
 */
#include "Assets/Scripts/UI/Elements/ItemViews.h"

#include "Engine/Tween/Tweens.h"
#include "Runtime/Core/ServiceLocator.h"
#include "Runtime/Manager/ItemView/StoreItemBalanceView.h"
#include "Runtime/Manager/Store/IStoreManager.h"

using namespace Engine;
using namespace Zorvane;

void AnimationTargetView::Describe(TypeBuilder<AnimationTargetView>& type) {
    type.Base<Component>().Field("_target", &AnimationTargetView::_target);
}

void ItemViewEffect::Describe(TypeBuilder<ItemViewEffect>& type) {
    type.Base<Component>().Field("_target", &ItemViewEffect::_target).Field("_effect", &ItemViewEffect::_effect);
}

void ItemViewEffect::PlayAnimation() {
    ClearEffect();
    _tween.Kill();
    // A punch killed halfway leaves the target at an in-between size, so quick repeats would drift
    // without this reset after the kill.
    _target->SetLocalScale(Vector3(1));
    _tween = Tweens::PunchScale(*_target, {0.1f, 0.1f, 0}, 0.25f, 1, 0.1f);
}

void ItemViewEffect::ClearEffect() {
    if (_effect) {
        _effect->Stop();
        _effect->Clear();
    }
}

void ItemView::Describe(TypeBuilder<ItemView>& type) {
    type.Base<Component>()
        .Field("_config", &ItemView::_config)
        .Field("itemID", &ItemView::itemID)
        .Inject(&ItemView::_storeManager);
}

void ItemView::OnCreated() {
    // The store must be injected before GetItem is called on it below.
    ServiceLocator::Instance().ResolveInjection(*this);
    auto& view = RequireComponent<StoreItemBalanceView>();
    view.SetModel(_storeManager->GetItem(itemID));
    view.SetConfig(_config);
}
