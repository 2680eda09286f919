/*
 * Takes one hp per collision, whatever the brick collides with, then kills the brick or swaps its
 * sprite.
 */
#include "Assets/Scripts/MiniGames/Bricks/Brick.h"

#include "Engine/Render/SpriteRenderer.h"

using namespace Engine;

namespace GameBrick {

void Brick::Describe(TypeBuilder<Brick>& type) {
    type.Base<BaseEntity>().Field("hp", &Brick::hp).Field("spriteList", &Brick::spriteList);
}

void Brick::OnCollisionContact(Collider& /*other*/) {
    if (--hp <= 0) {
        Kill();
    } else if (auto* renderer = GetComponent<SpriteRenderer>(); renderer && !spriteList.empty()) {
        // With 3 sprites, hp 4 is capped to 3 and shows index 2, while hp 1 shows index 0.
        renderer->SetSprite(spriteList[std::min<std::size_t>(hp, spriteList.size()) - 1]);
    }
}

}  // namespace GameBrick
