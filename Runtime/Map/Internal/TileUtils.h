#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Runtime/Map/Handler/ITileHandler.h"

/// A physics body on the object needs nothing more: it goes wherever its object is placed.
namespace Zorvane::Internal::TileUtils {

/// Keeps the depth.
inline void ApplyPosition(Engine::SceneObject& transform, const GridInfo& info) {
    transform.SetLocalPosition({Engine::Vector2(info.x, info.y) * info.size, transform.LocalPosition().z});
}

/// About z; keeps the other two angles.
inline void ApplyAngle(Engine::SceneObject& transform, float angle) {
    transform.SetLocalEulerAngles({Engine::Vector2(transform.LocalEulerAngles()), angle});
}

}  // namespace Zorvane::Internal::TileUtils
