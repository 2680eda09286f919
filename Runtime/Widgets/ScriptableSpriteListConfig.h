#pragma once

#include <memory>
#include <vector>

#include "Engine/Render/Sprite.h"

namespace Zorvane {

/// An ordered list of sprites, in which the index -1 stands for no sprite.
class ScriptableSpriteListConfig : public Engine::Asset {
public:
    static void Describe(Engine::TypeBuilder<ScriptableSpriteListConfig>& type);

    /// The first index that holds it, or -1.
    int FindIndex(const std::shared_ptr<Engine::Sprite>& sprite) const;
    std::shared_ptr<Engine::Sprite> GetSprite(int index) const;

private:
    std::vector<std::shared_ptr<Engine::Sprite>> _sprites;
};

}  // namespace Zorvane
