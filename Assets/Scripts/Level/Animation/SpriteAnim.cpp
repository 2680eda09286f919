/*
 * Cycles an object's sprite renderer through a list of sprites on a repeating timer, which starts
 * with the first frame.
 */
#include "Assets/Scripts/Level/Animation/SpriteAnim.h"

#include "Engine/Render/SpriteRenderer.h"

using namespace Engine;

namespace GamePlay::Animation {

void SpriteAnim::Describe(TypeBuilder<SpriteAnim>& type) {
    type.Base<Component>()
        .Field("sprites", &SpriteAnim::sprites)
        .Field("delay", &SpriteAnim::delay)
        .Field("duration", &SpriteAnim::duration);
}

void SpriteAnim::OnFirstFrame() {
    CallRepeating(delay, duration, [this] { Change(); });
}

void SpriteAnim::Change() {
    // An empty list would leave nothing to index and make the remainder below divide by zero.
    // Three sprites give the indices 0, 1, 2, 0.
    if (!sprites.empty()) {
        RequireComponent<SpriteRenderer>().SetSprite(sprites[_index]);
        _index = (_index + 1) % sprites.size();
    }
}

}  // namespace GamePlay::Animation
