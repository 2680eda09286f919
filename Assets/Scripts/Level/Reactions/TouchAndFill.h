#pragma once

#include "Assets/Scripts/Level/Touch/EntityBackgroundTrigger.h"

class FillSprite;

/// Fills the listed sprites while its object is dragged over their colliders: a teapot over a cup.
class TouchAndFill final : public EntityBackgroundTrigger {
public:
    static void Describe(Engine::TypeBuilder<TouchAndFill>& type);

private:
    void TouchDrag(Engine::Vector3 position) override;

    std::vector<Engine::Ref<FillSprite>> _targetFillSprites;
    EntityList _waitBaseEntityKill;
    float _amountIncrease = 0;  ///< A share, 0 to 1, for each step of the drag.
};
