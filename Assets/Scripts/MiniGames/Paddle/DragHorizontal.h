#pragma once

#include "Engine/Scene/Component.h"

/// The paddle. After a press on one of its colliders it follows the pointer across the play area, and a little way up
/// and down. A trigger collider makes a handle that the balls pass through.
class DragHorizontal final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<DragHorizontal>& type);

    bool IsTouchingObjectWithRaycast(Engine::Vector2 screenPosition) const;

private:
    void OnFirstFrame() override { startPosition = Owner().Position(); }
    void OnUpdate() override;
    void Follow(Engine::Vector2 point);

    float verticalLimit = 1;  ///< World units above and below its start.

    Engine::Vector2 startPosition{0};  ///< World units.
    bool isDragging = false;
};
