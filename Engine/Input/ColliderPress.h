#pragma once

#include "Engine/Input/ColliderPointerHandler.h"
#include "Engine/Input/Handlers.h"

namespace Engine {

/// The press that is held on a collider, if there is one.
class ColliderPress {
public:
    void Begin(Vector2 screenPoint);
    void Drag() const;
    void End();

private:
    Handlers<IColliderPointerHandler> _handlers;
};

}  // namespace Engine
