#pragma once

#include "Assets/Scripts/Level/Entities/BaseEntity.h"
#include "Engine/Tween/Tween.h"

namespace GameGalaxyShooter {

/// The player's ship. A kill only knocks it out: it stays ready, and flies back in from below to where it started.
/// Meanwhile it cannot be touched, and the objects of `dieTogether` (its guns) are hidden.
class Ally final : public BaseEntity {
public:
    static void Describe(Engine::TypeBuilder<Ally>& type);

    bool Kill() override;

private:
    void OnFirstFrame() override { _originPosition = Owner().Position(); }

    void SetInAction(bool inAction);

    Engine::Vector3 _originPosition{0};  ///< World units: where it starts.
    Engine::Tween _flight;
};

}  // namespace GameGalaxyShooter
