/*
 * Counts the leaves of the bush and changes the rose's sprite at two of them. PlayAnim swells the
 * rose, swaps the sprite at its largest and shrinks it again.
 */
#include "Assets/Scripts/MiniGames/RosePlant/Flower.h"

#include "Assets/Scripts/Utils/PindleUtils.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Tween/Tweens.h"

using namespace Engine;

namespace GameCayHoaHong {

void Flower::Describe(TypeBuilder<Flower>& type) {
    type.Base<Component>().Field("miniFlower", &Flower::miniFlower).Field("bigFlower", &Flower::bigFlower);
}

void Flower::Grow() {
    ++_progress;
    // With 30 leaves this is the 15th. Testing for equality plays each change just once.
    if (_progress == LeavesToBloom / 2) {
        PlayAnim(miniFlower);
    } else if (_progress == LeavesToBloom) {
        PlayAnim(bigFlower);
    }
}

void Flower::PlayAnim(const std::shared_ptr<Sprite>& sprite) {
    constexpr Vector3 Swell{0.2f, 0.2f, 0};
    constexpr float Duration = 0.5f;
    _seq.Kill();
    // The callback holds its own copy of the sprite pointer, which keeps the sprite alive until
    // the swap half a second later.
    _seq = Sequence(*this)
               .Append(Tweens::ScaleBy(Owner(), Swell, Duration))
               .AppendCallback([this, sprite] {
                   Pindle::Utils::Vibrate();
                   Pindle::Utils::PlaySound(Audio::Ting);
                   RequireComponent<SpriteRenderer>().SetSprite(sprite);
               })
               .Append(Tweens::ScaleBy(Owner(), -Swell, Duration));
}

}  // namespace GameCayHoaHong
