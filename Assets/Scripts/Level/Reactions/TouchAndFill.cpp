/*
 * Raises the fill of listed sprites while this object is dragged over them. Each drag call first
 * checks the wait list, then looks for colliders in a small box around the object's own position,
 * not the pointer's.
 */
#include "Assets/Scripts/Level/Reactions/TouchAndFill.h"

#include "Assets/Scripts/Level/Behaviours/FillSprite.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"

using namespace Engine;

void TouchAndFill::Describe(TypeBuilder<TouchAndFill>& type) {
    type.Base<EntityBackgroundTrigger>()
        .Field("_targetFillSprites", &TouchAndFill::_targetFillSprites)
        .Field("_waitBaseEntityKill", &TouchAndFill::_waitBaseEntityKill)
        .Field("_amountIncrease", &TouchAndFill::_amountIncrease);
}

void TouchAndFill::TouchDrag(Vector3) {
    constexpr Vector2 Reach{0.1f};
    if (!CheckListBaseEntityKilled(_waitBaseEntityKill)) {
        return;
    }
    for (const Collider* hit : Physics::OverlapBox(Owner().Position(), Reach)) {
        auto* fill = hit->GetComponent<FillSprite>();
        if (fill && std::ranges::count(_targetFillSprites, fill, &Ref<FillSprite>::Get) > 0) {
            // Adds once per drag call and hit collider, not per second: with 0.02, about 50 calls
            // take a sprite from 0 to 1.
            fill->SetFillAmount(fill->FillAmount() + _amountIncrease);
        }
    }
}
