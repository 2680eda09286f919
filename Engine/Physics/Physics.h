#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "Engine/Physics/Collider.h"

/// The 2-D physics. Queries see the transforms as they are now, and find triggers and solid colliders alike.
namespace Engine::Physics {

inline constexpr Vector2 Gravity{0, -9.81f};

struct RaycastHit {
    Collider* collider;
    Vector2 point;   ///< World units.
    float distance;  ///< World units from the ray's origin.
};

/// The colliders that contain the point: smallest world z first, and those of equal z in the order enabled.
std::vector<Collider*> OverlapPoint(Vector2 point);

/// The same for an axis-aligned box of that full size.
std::vector<Collider*> OverlapBox(Vector2 center, Vector2 size);

/// The first collider on the ray, which may be one that it starts in. Without a direction, the first at `origin`.
std::optional<RaycastHit> Raycast(Vector2 origin, Vector2 direction,
                                  float maxDistance = std::numeric_limits<float>::infinity());

/// Steps the simulation by hand and delivers the contacts. Not from a contact's callback.
void Simulate(float seconds);

/// Whether the engine steps the simulation at each fixed step, as it does at first.
void SetAutoSimulation(bool automatic);

}  // namespace Engine::Physics
