/*
 * Shows a part as two drawings of the same sprite, real and ghost, whose shares add up to one.
 * Each change of the hammer count goes through `SetHammer`, which redraws the bubble and both
 * shares. An animated `Fill` only registers a manual counter; `Advance` moves it on the entity's
 * update, and its steps arrive in `Strike`. When the entity ends, the tweens are killed and the
 * scale is reset.
 */
#include "Assets/Scripts/Building/BuildingItem.h"

#include <algorithm>
#include <utility>

#include "Assets/Scripts/Services/Audio.h"
#include "Assets/Scripts/Utils/PindleUtils.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/WorldText.h"
#include "Engine/Tween/Tweens.h"
#include "Runtime/Manager/Entity/Activity/UpdateActivity.h"

using namespace Engine;

namespace App {
namespace {

constexpr float PopScale = 1.05f;
constexpr float HalfPopDuration = 0.05f;

/// What stands lower on the screen is nearer.
Vector3 WithDepth(Vector2 position) {
    // A smaller z is nearer: y 5 gives -0.95, y -5 gives -1.05.
    return {position, position.y * 0.01f - 1};
}

void SetAlpha(SpriteRenderer& renderer, float alpha) {
    renderer.SetColor(renderer.GetColor().WithAlpha(alpha));
}

}  // namespace

void MessageBox::Describe(TypeBuilder<MessageBox>& type) {
    type.Base<Component>().Field("_amountText", &MessageBox::_amountText);
}

void MessageBox::SetAmount(int amount) {
    _amount = amount;
    UpdateAmount();
}

void MessageBox::UpdateAmount() {
    _amountText->SetText(std::to_string(_amount));
}

void FillSpriteItem::Describe(TypeBuilder<FillSpriteItem>& type) {
    type.Base<Component>().Field("_ghostAlpha", &FillSpriteItem::_ghostAlpha);
}

void FillSpriteItem::SetFillAmount(float amount) {
    _fillAmount = amount;
    UpdateFillAmount();
}

void FillSpriteItem::SetSprite(std::shared_ptr<Sprite> sprite) {
    RequireComponent<SpriteRenderer>().SetSprite(std::move(sprite));
}

void FillSpriteItem::SetVisible(bool visible) {
    SetAlpha(RequireComponent<SpriteRenderer>(), visible ? _ghostAlpha : 0);
}

void FillSpriteItem::UpdateFillAmount() {
    RequireComponent<SpriteRenderer>().GetMaterial().fillAmount = _fillAmount;
}

void BuildingItem::Describe(TypeBuilder<BuildingItem>& type) {
    type.Base<Entity>()
        .Field("_renderer", &BuildingItem::_renderer)
        .Field("_fillSprite", &BuildingItem::_fillSprite)
        .Field("_renderLayer", &BuildingItem::_renderLayer)
        .Field("messageBox", &BuildingItem::messageBox)
        .Field("_sortingGroup", &BuildingItem::_sortingGroup)
        .Field("_strikeEffect", &BuildingItem::_strikeEffect)
        .Field("_finishEffect", &BuildingItem::_finishEffect);
}

void BuildingItem::OnCreated() {
    SetVisible(true);
    AddObserver({.OnEnd = [this] { ClearTween(); }});
    Owner().GetOrAddComponent<Zorvane::UpdateComponent>().OnUpdate([this](float delta) { Advance(delta); });
}

void BuildingItem::SetHammer(int hammer) {
    _hammer = std::min(hammer, _maxHammer);
    UpdateHammer();
}

void BuildingItem::SetMaxHammer(int maxHammer) {
    _maxHammer = maxHammer;
    // Runs the old count through the limit again: 8 hammers become 5 when the maximum drops to 5.
    // It also redraws the share, which depends on both numbers.
    SetHammer(_hammer);
}

void BuildingItem::SetVisible(bool visible) {
    _isVisible = visible;
    UpdateVisible();
}

void BuildingItem::SetConfig(const std::shared_ptr<Sprite>& sprite, int maxHammer) {
    _renderer->SetSprite(sprite);
    _fillSprite->SetSprite(sprite);
    SetMaxHammer(maxHammer);
}

void BuildingItem::SetPosition(Vector2 position) {
    Owner().SetLocalPosition(WithDepth(position));
}

void BuildingItem::SetLayer(int layer) {
    _sortingGroup->SetSortingOrder(layer);
}

void BuildingItem::SetMessageBoxPosition(Vector2 position) {
    messageBox->Owner().SetLocalPosition({position, -0.1f});
}

void BuildingItem::ShowHammer(bool visible) {
    messageBox->Owner().SetActive(visible && Remaining() > 0);
}

Task<> BuildingItem::Fill(int amount, float duration) {
    // Leaves before `SetVisible`, so a call with nothing to add does not reveal a hidden part.
    if (Remaining() == 0 || amount == 0) {
        co_return;
    }
    SetVisible(true);
    if (duration <= 0) {
        // Bypasses `Strike`, so progress shown at once has no pop, particles or sound.
        SetHammer(_hammer + std::min(amount, Remaining()));
        co_return;
    }
    // The counter reports running totals, while `Strike` wants steps: totals 1, 3, 5 become
    // strikes of 1, 2, 2. The last total is shared, so copies of the callback carry on from the
    // same number.
    const auto count = [this, counted = std::make_shared<int>(0)](int value) {
        Strike(value - std::exchange(*counted, value));
    };
    const Tween counter = Tweens::Counter(*this, 0, amount, duration, count).SetManual();
    // Has to be listed before the wait, because nothing but `Advance` moves a manual tween.
    _tweens.push_back(counter);
    co_await counter;
}

int BuildingItem::Remaining() const {
    return std::max(_maxHammer - _hammer, 0);
}

void BuildingItem::Advance(float delta) {
    // Goes over a copy: what a tween sets off may start another `Fill`, and its `push_back` would
    // invalidate the iterators.
    for (const Tween& tween : std::vector(_tweens)) {
        tween.ManualUpdate(delta);
    }
    std::erase_if(_tweens, [](const Tween& tween) { return !tween.IsActive(); });
    // Comes after the counters, so a pop that a strike has just started moves in the same update.
    _scaleTween.ManualUpdate(delta);
}

void BuildingItem::Strike(int hammers) {
    const int added = std::min(hammers, Remaining());
    SetHammer(_hammer + added);
    // A step of zero, or one that finds the part full, gives no effects. The finishing effect
    // below therefore belongs to the strike that takes the last room.
    if (added <= 0) {
        return;
    }
    AnimateScale();
    _strikeEffect->Play();
    if (Remaining() == 0) {
        _finishEffect->Play();
        Pindle::Utils::PlaySound(Audio::StepCompleted);
    }
}

void BuildingItem::AnimateScale() {
    // A pop under way is left to run its 0.1 seconds; strikes that come faster do not restart it.
    if (!_scaleTween.IsActive()) {
        _scaleTween = Sequence(*this)
                          .Append(Tweens::Scale(*_renderLayer, PopScale, HalfPopDuration))
                          .Append(Tweens::Scale(*_renderLayer, 1.0f, HalfPopDuration))
                          .SetManual();
    }
}

void BuildingItem::UpdateHammer() {
    messageBox->SetAmount(Remaining());
    // With 3 of 4 hammers the ghost's share is 0.25. A part that needs none counts as built, which
    // also avoids dividing by zero. This overrides an earlier `ShowFull`.
    ShowUnbuilt(_maxHammer > 0 ? 1 - static_cast<float>(_hammer) / static_cast<float>(_maxHammer) : 0);
    ShowHammer(_isVisible);
}

void BuildingItem::UpdateVisible() {
    ShowHammer(_isVisible);
    // Hiding only makes the sprites transparent; the part's own object stays active.
    SetAlpha(*_renderer, _isVisible ? 1 : 0);
    _fillSprite->SetVisible(_isVisible);
}

void BuildingItem::ShowUnbuilt(float share) {
    _fillSprite->SetFillAmount(share);
    _renderer->GetMaterial().fillAmount = 1 - share;
}

void BuildingItem::ClearTween() {
    // The list is emptied before the first kill, so nothing that a kill sets off can disturb the
    // loop.
    for (const Tween& tween : std::exchange(_tweens, {})) {
        tween.Kill();
    }
    _scaleTween.Kill();
    // A pop cut short would otherwise leave the part enlarged when it is used again.
    _renderLayer->SetLocalScale(Vector3(1));
}

void DecorItem::Describe(TypeBuilder<DecorItem>& type) {
    type.Base<Entity>().Field("_sprite", &DecorItem::_sprite);
}

void DecorItem::SetPosition(Vector2 position) {
    Owner().SetLocalPosition(WithDepth(position));
}

void DecorItem::SetImage(std::shared_ptr<Sprite> sprite) {
    _sprite->SetSprite(std::move(sprite));
}

}  // namespace App
