/*
 * Picks one skin at random on creation and takes the balloon sprite, the rope sprite and the
 * collider shape from it, so that the three match. Validate spells out what OnCreated needs from
 * the skin list.
 */
#include "Assets/Scripts/MiniGames/Balloons/BalloonAndRope.h"

#include <algorithm>

#include "Engine/Core/Random.h"
#include "Engine/Physics/Collider.h"

using namespace Engine;

namespace SqueezeBalloon {

void SkinBalloon::Describe(TypeBuilder<SkinBalloon>& type) {
    type.Field("balloon", &SkinBalloon::balloon).Field("rope", &SkinBalloon::rope);
}

void BalloonAndRope::Describe(TypeBuilder<BalloonAndRope>& type) {
    type.Base<Component>()
        .Field("_balloon", &BalloonAndRope::_balloon)
        .Field("_rope", &BalloonAndRope::_rope)
        .Field("_skinBalloons", &BalloonAndRope::_skinBalloons)
        .Validate(&BalloonAndRope::Validate);
}

void BalloonAndRope::Validate() const {
    // A skin may lack a rope, but not a balloon, whose outline OnCreated reads.
    if (_skinBalloons.empty() || std::ranges::any_of(_skinBalloons, [](const auto& skin) { return !skin.balloon; })) {
        throw std::invalid_argument("it needs at least one skin, and a balloon in each");
    }
}

void BalloonAndRope::OnCreated() {
    const SkinBalloon& skin = _skinBalloons.at(Random::Range(0, static_cast<int>(_skinBalloons.size())));
    _balloon->SetSprite(skin.balloon);
    _rope->SetSprite(skin.rope);
    // The polygon collider is looked for on this component's own object, which need not be the one
    // that draws _balloon.
    RequireComponent<PolygonCollider>().SetPaths(skin.balloon->Outline());
}

}  // namespace SqueezeBalloon
