#pragma once

#include <memory>
#include <vector>

#include "Engine/Render/SpriteRenderer.h"

namespace SqueezeBalloon {

/// The pictures of a balloon and of the rope that goes with it.
struct SkinBalloon {
    static void Describe(Engine::TypeBuilder<SkinBalloon>& type);

    std::shared_ptr<Engine::Sprite> balloon;
    std::shared_ptr<Engine::Sprite> rope;
};

/// Dresses a balloon in a random skin, and fits its object's polygon collider to that.
class BalloonAndRope final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<BalloonAndRope>& type);

private:
    void Validate() const;
    void OnCreated() override;

    Engine::Ref<Engine::SpriteRenderer> _balloon;
    Engine::Ref<Engine::SpriteRenderer> _rope;
    std::vector<SkinBalloon> _skinBalloons;
};

}  // namespace SqueezeBalloon
