#pragma once

#include "Engine/Scene/SceneObject.h"

/// The gap in z between two objects of a stack.
inline constexpr float DepthStep = 0.001f;

/// The world z. Smaller is nearer, both to the eye and to the finger.
inline float DepthOf(const Engine::SceneObject& object) {
    return object.Position().z;
}

inline void SetDepth(Engine::SceneObject& object, float z) {
    object.SetPosition({Engine::Vector2(object.Position()), z});
}
