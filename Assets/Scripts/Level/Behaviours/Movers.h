#pragma once

#include "Assets/Scripts/Level/Entities/BaseEntity.h"

// Behaviours that move their object, or others, with no touch. Those that work every frame rest during a pause.

namespace GamePlay::Activity {

/// Pushes its body for one physics step each time it is enabled.
class AddForce final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<AddForce>& type);

private:
    void OnEnabled() override;

    Engine::Vector2 force{1};  ///< Newtons, given once, a world unit being a metre.
};

/// Keeps its local position within bounds, unless they are the wrong way round.
class AnchorLocalPosition final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<AnchorLocalPosition>& type);

    /// Each range is (min, max).
    void Init(Engine::Vector2 xRange, Engine::Vector2 yRange);

private:
    void OnUpdate() override;

    float minX = -100;  ///< Local units.
    float maxX = 100;   ///< Local units.
    float minY = -100;  ///< Local units.
    float maxY = 100;   ///< Local units.
};

/// Drifts through a box of the world for ever, coming back in at the opposite edge.
class Move final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Move>& type);

private:
    void OnUpdate() override;

    Engine::Vector2 direction{0};         ///< World units a second.
    Engine::Vector2 anchorBottomLeft{0};  ///< World units.
    Engine::Vector2 anchorTopRight{0};    ///< World units.
};

/// An endless conveyor belt. It carries the entities that the level had at its first frame, while they lie in its box
/// and are not being touched.
class Transport final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Transport>& type);

    bool InSide(Engine::Vector2 point) const { return Box().Contains(point); }

private:
    void OnFirstFrame() override;
    void OnUpdate() override;
    Engine::Rect Box() const;

    Engine::Vector2 direction{0};         ///< World units a second.
    Engine::Vector2 anchorBottomLeft{0};  ///< World units from the belt's own position.
    Engine::Vector2 anchorTopRight{0};    ///< World units from the belt's own position.
    EntityList _allObjects;
};

}  // namespace GamePlay::Activity
