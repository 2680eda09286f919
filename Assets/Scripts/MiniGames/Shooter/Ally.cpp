/*
 * Turns a kill into a knock-out: parts and collider go off, the ship is set 25 units below its
 * start, and a two-second flight brings it back and switches them on again.
 */
#include "Assets/Scripts/MiniGames/Shooter/Ally.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Tween/Tweens.h"

using namespace Engine;

namespace GameGalaxyShooter {

void Ally::Describe(TypeBuilder<Ally>& type) {
    type.Base<BaseEntity>();
}

bool Ally::Kill() {
    constexpr Vector3 WayBack{0, 25, 0};
    constexpr float Duration = 2;
    SetInAction(false);
    PlaySound();
    AddEffect();
    _flight.Kill();  // Two hits in one step would otherwise carry it twice as far.
    // Measured from the start and not from where it was hit, so it returns to the same place.
    Owner().SetPosition(_originPosition - WayBack);
    _flight = Tweens::MoveBy(Owner(), WayBack, Duration).AddOwner(*this).OnComplete([this] { SetInAction(true); });
    return true;
}

void Ally::SetInAction(bool inAction) {
    for (const Ref<BaseEntity>& part : dieTogether) {
        if (part) {
            part->Owner().SetActive(inAction);
        }
    }
    RequireComponent<Collider>().SetEnabled(inAction);
}

}  // namespace GameGalaxyShooter
