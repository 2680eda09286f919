/*
 * Runs a leaf's life as one tween sequence, started on its first frame: it grows, and a bad one
 * stays green for a while and then fades to yellow. The end of the fade sets _yellow, which lets a
 * release kill the leaf.
 */
#include "Assets/Scripts/MiniGames/RosePlant/Leaf.h"

#include "Engine/Core/Random.h"
#include "Engine/Tween/Tweens.h"

using namespace Engine;

namespace GameCayHoaHong {

void Leaf::Describe(TypeBuilder<Leaf>& type) {
    type.Base<DropEntity>()
        .Field("leaf", &Leaf::leaf)
        .Field("yellowLeaf", &Leaf::yellowLeaf)
        .Field("badLeaf", &Leaf::badLeaf);
}

void Leaf::OnCreated() {
    // The growth adds to the scale, so starting from zero makes the leaf end at exactly its random
    // size.
    Owner().SetLocalScale(Vector3(0));
    leaf->SetColor(Color());
    yellowLeaf->SetColor(Color().WithAlpha(0));
}

void Leaf::OnFirstFrame() {
    constexpr float Growing = 2;
    constexpr float Wilting = 0.5f;
    const float size = Random::Range(0.5f, 1.0f);
    const float greenTime = Random::Range(1.0f, 5.0f);
    const Sequence life = Sequence(*this).Append(Tweens::ScaleBy(Owner(), {size, size, 1}, Growing));
    if (badLeaf) {
        // A bad leaf is yellow 2 + 1 + 0.5 = 3.5 to 2 + 5 + 0.5 = 7.5 seconds after its start.
        life.AppendInterval(greenTime)
            .Append(Tweens::Fade(*leaf, 0, Wilting))
            .Join(Tweens::Fade(*yellowLeaf, 1, Wilting))
            .AppendCallback([this] { _yellow = true; });
    }
}

void Leaf::OnReleased() {
    DropEntity::OnReleased();
    if (_yellow) {
        Kill();
    }
}

}  // namespace GameCayHoaHong
