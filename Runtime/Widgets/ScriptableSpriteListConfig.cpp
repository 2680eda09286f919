/*
 * Maps sprites to their places in a serialized list and back, with -1 for no sprite in both
 * directions.
 */
#include "Runtime/Widgets/ScriptableSpriteListConfig.h"

#include <algorithm>

#include "Engine/Content/Codec.h"

using namespace Engine;

namespace Zorvane {

void ScriptableSpriteListConfig::Describe(TypeBuilder<ScriptableSpriteListConfig>& type) {
    type.Base<Asset>().Field("_sprites", &ScriptableSpriteListConfig::_sprites);
}

int ScriptableSpriteListConfig::FindIndex(const std::shared_ptr<Sprite>& sprite) const {
    const auto found = std::ranges::find(_sprites, sprite);
    // A null sprite gives -1 even if the list has an empty slot.
    return sprite && found != _sprites.end() ? static_cast<int>(found - _sprites.begin()) : -1;
}

std::shared_ptr<Sprite> ScriptableSpriteListConfig::GetSprite(int index) const {
    // Only -1 means none; another index outside the list makes at() throw std::out_of_range.
    return index == -1 ? nullptr : _sprites.at(index);
}

}  // namespace Zorvane
