#pragma once

#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tween.h"

namespace GameCayHoaHong {

/// The rose, which opens halfway through its bush's leaves and blooms at the last.
class Flower final : public Engine::Component {
public:
    static constexpr int LeavesToBloom = 30;

    static void Describe(Engine::TypeBuilder<Flower>& type);

    /// Counts one more leaf.
    void Grow();

private:
    void PlayAnim(const std::shared_ptr<Engine::Sprite>& sprite);

    std::shared_ptr<Engine::Sprite> miniFlower;
    std::shared_ptr<Engine::Sprite> bigFlower;

    int _progress = 0;  ///< Leaves grown.
    Engine::Tween _seq;
};

}  // namespace GameCayHoaHong
