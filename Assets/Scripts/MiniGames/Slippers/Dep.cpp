#include "Assets/Scripts/MiniGames/Slippers/Dep.h"

#include "Engine/Core/Random.h"
#include "Engine/Tween/Tweens.h"

using namespace Engine;

namespace GameXepDep {

constexpr Vector3 Straight{0};

void Dep::OnFirstFrame() {
    _randAngle.z = static_cast<float>(Random::Range(0, 360));
    Owner().SetEulerAngles(_randAngle);
}

void Dep::OnPressed() {
    BaseEntity::OnPressed();
    TurnTo(Straight);
}

void Dep::OnReleased() {
    BaseEntity::OnReleased();
    // One that was killed while held may still be on its way to straight.
    if (ready) {
        TurnTo(_randAngle);
    }
}

bool Dep::Kill() {
    TurnTo(Straight);
    return BaseEntity::Kill();
}

void Dep::TurnTo(Vector3 angles) {
    constexpr float Duration = 0.15f;
    _anim.Kill();
    _anim = Tweens::LocalRotate(Owner(), angles, Duration).AddOwner(*this);
}

}  // namespace GameXepDep
