#pragma once

#include "Engine/Input/ColliderPointerHandler.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tween.h"

namespace GamePlay::Activity {

/// Dropped on another of its kind, it changes places with that; dropped elsewhere, it goes home. Something else does
/// the dragging. With `_tapToSwap`, a tap lifts it, and a tap on another of its kind then swaps the two.
class Swap final : public Engine::Component, public Engine::IColliderPointerHandler {
public:
    static void Describe(Engine::TypeBuilder<Swap>& type);

    /// Makes the place where it is its home.
    void UpdateOriginPosition() { _originPosition = Owner().Position(); }
    /// Glides to a new home.
    void OnSwap(Engine::Vector3 target);

    void OnPressed() override { _pressedAt = Owner().Position(); }
    void OnReleased() override;

private:
    void OnFirstFrame() override { UpdateOriginPosition(); }
    /// The other of its kind that a tap has lifted, if any.
    Swap* Lifted() const;
    void SetLifted(bool lifted);

    std::string key = "no";              ///< The entity key of the objects that it changes places with.
    Engine::Vector3 _originPosition{0};  ///< World units: where it goes back to.
    bool _tapToSwap = false;
    Engine::Vector3 _pressedAt{0};  ///< World units: where it was when the press began.
    bool _lifted = false;
    Engine::Tween _move;
};

}  // namespace GamePlay::Activity
