#pragma once

#include "Assets/Scripts/Level/Entities/BaseEntity.h"
#include "Engine/Tween/Tween.h"

namespace GameXepDep {

/// A slipper that lies at a random angle. It is straight while held, and for good once it is killed.
class Dep final : public BaseEntity {
public:
    static void Describe(Engine::TypeBuilder<Dep>& type) { type.Base<BaseEntity>(); }

    void OnPressed() override;
    void OnReleased() override;
    bool Kill() override;

private:
    void OnFirstFrame() override;
    void TurnTo(Engine::Vector3 angles);

    Engine::Vector3 _randAngle{0};  ///< Degrees, drawn at the first frame.
    Engine::Tween _anim;
};

}  // namespace GameXepDep
