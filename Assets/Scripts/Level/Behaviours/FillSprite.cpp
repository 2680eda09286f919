/*
 * Fills a sprite by writing a direction and an amount from 0 to 1 to its material. OnCreated
 * writes the starting amount, and SetFillAmount each later change. Both go through
 * UpdateFillAmount, which also kills the listed entities once the sprite is full.
 */
#include "Assets/Scripts/Level/Behaviours/FillSprite.h"

#include <algorithm>

#include "Engine/Render/SpriteRenderer.h"

using namespace Engine;

namespace {

Vector2 ToVector(FillSprite::Direction direction) {
    switch (direction) {
        case FillSprite::Direction::Down:
            return {0, -1};
        case FillSprite::Direction::Left:
            return {-1, 0};
        case FillSprite::Direction::Right:
            return {1, 0};
        default:
            return {0, 1};
    }
}

}  // namespace

void FillSprite::Describe(TypeBuilder<FillSprite>& type) {
    type.Base<Component>()
        .Field("_fillAmount", &FillSprite::_fillAmount)
        .Field("_direction", &FillSprite::_direction)
        .Field("_baseEntities", &FillSprite::_baseEntities);
}

void FillSprite::OnCreated() {
    _fillAmount = std::clamp(_fillAmount, 0.0f, 1.0f);
    UpdateFillAmount();
    // Without a list, the entity on this same object, if it has one, is what a full sprite kills.
    if (BaseEntity* own = GetComponent<BaseEntity>(); own && _baseEntities.empty()) {
        _baseEntities.emplace_back(own);
    }
}

void FillSprite::SetFillAmount(float amount) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    // The exchange stores the new amount and gives back the old. Amounts of 1 and then 1.4 both
    // clamp to 1, so the second call changes nothing and does not kill again.
    if (std::exchange(_fillAmount, amount) != amount) {
        UpdateFillAmount();
    }
}

void FillSprite::SetSprite(std::shared_ptr<Sprite> sprite) {
    RequireComponent<SpriteRenderer>().SetSprite(std::move(sprite));
}

void FillSprite::UpdateFillAmount() {
    Material& material = RequireComponent<SpriteRenderer>().GetMaterial();
    material.fillDirection = ToVector(_direction);
    material.fillAmount = _fillAmount;
    // Compared loosely, so an amount built up from small float steps still counts as full when
    // rounding leaves it a hair below 1.
    if (Math::Approximately(_fillAmount, 1)) {
        BaseEntity::KillEach(_baseEntities);
    }
}
