#pragma once

#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Component.h"

namespace GamePlay::Animation {

/// A flip-book that cycles for the life of its object.
class SpriteAnim final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SpriteAnim>& type);

    /// Shows the next sprite.
    void Change();

private:
    void OnFirstFrame() override;

    std::vector<std::shared_ptr<Engine::Sprite>> sprites;
    float delay = 0;         ///< Seconds before the first change.
    float duration = 1;      ///< Seconds for each sprite.
    std::size_t _index = 0;  ///< Into `sprites`.
};

}  // namespace GamePlay::Animation
