/*
 * Gives each mosquito a random number of dodges on its first frame, and spends one per press until
 * a press kills it.
 */
#include "Assets/Scripts/MiniGames/Mosquito/Mosquito.h"

#include "Assets/Scripts/Utils/PindleUtils.h"
#include "Engine/Core/Random.h"
#include "Engine/Tween/Tweens.h"

using namespace Engine;

namespace GameKill {
namespace {

constexpr int MostDodges = 2;
constexpr float DodgeDuration = 0.1f;

float RandomSign() {
    return Random::Range(0, 2) == 0 ? -1.0f : 1.0f;
}

}  // namespace

void Mosquito::Describe(TypeBuilder<Mosquito>& type) {
    type.Base<BaseEntity>().Field("miss", &Mosquito::miss);
}

void Mosquito::OnFirstFrame() {
    // The upper bound is exclusive, so this gives 0, 1 or 2; with 0 the first press kills.
    _missCount = Random::Range(0, MostDodges + 1);
}

void Mosquito::OnPressed() {
    BaseEntity::OnPressed();
    if (_missCount <= 0) {
        Kill();
        return;
    }
    --_missCount;
    // The signs are drawn separately, so it may dodge along any of four diagonals.
    Tweens::MoveBy(Owner(), {RandomSign(), RandomSign(), 0}, DodgeDuration);
    Pindle::Utils::PlaySound(miss);
}

}  // namespace GameKill
