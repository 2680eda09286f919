#pragma once

#include "Assets/Scripts/Level/Entities/KillOnTriggerEnter.h"
#include "Engine/Render/SpriteRenderer.h"

// Both rise at every contact, even one that costs no hit point: keep other colliders clear of their trigger.
namespace GameVacSuaBo {

/// A milk bottle that fills drop by drop.
class BinhSua final : public KillOnTriggerEnter {
public:
    static void Describe(Engine::TypeBuilder<BinhSua>& type);

    void OnTriggerContact(Engine::Collider& other) override;

private:
    Engine::Ref<Engine::SpriteRenderer> milk;  ///< Sliced, with its pivot at the bottom.
};

/// Flattens an object, and raises it again in equal steps to its full height at the last hit point.
class ControlMask final : public KillOnTriggerEnter {
public:
    static void Describe(Engine::TypeBuilder<ControlMask>& type);

    void OnTriggerContact(Engine::Collider& other) override;

private:
    void Validate() const;
    void OnFirstFrame() override;

    Engine::Ref<Engine::SceneObject> _mask;
    int _maxHp = 1;          ///< Pulls.
    float _localScaleY = 0;  ///< A scale factor at its full height.
};

}  // namespace GameVacSuaBo
