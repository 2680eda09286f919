#pragma once

#include "Engine/Input/ColliderPointerHandler.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tween.h"

namespace GamePlay::Activity {

/// Dropped on another of its kind, it changes places with that; dropped elsewhere, it goes home. Something else does
/// the dragging.
class Swap final : public Engine::Component, public Engine::IColliderPointerHandler {
public:
    static void Describe(Engine::TypeBuilder<Swap>& type);

    /// Makes the place where it is its home.
    void UpdateOriginPosition() { _originPosition = Owner().Position(); }
    /// Glides to a new home.
    void OnSwap(Engine::Vector3 target);

    void OnReleased() override;

private:
    void OnFirstFrame() override { UpdateOriginPosition(); }

    std::string key = "no";              ///< The entity key of the objects that it changes places with.
    Engine::Vector3 _originPosition{0};  ///< World units: where it goes back to.
    Engine::Tween _move;
};

}  // namespace GamePlay::Activity
