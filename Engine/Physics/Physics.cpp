/*
 * Answers point, box and ray queries by testing each participant of the shared simulation in turn,
 * and passes manual stepping on to that simulation. Overlap queries collect every match and sort
 * by depth, while a ray keeps only its closest hit.
 */
#include "Engine/Physics/Physics.h"

#include <algorithm>

#include "Engine/Physics/Simulation.h"

namespace Engine::Physics {
namespace {

template <class Test>
std::vector<Collider*> NearestFirst(Test test) {
    std::vector<Collider*> found;
    for (const Participant& participant : Shared<Simulation>().Participants()) {
        if (test(*participant.collider)) {
            found.push_back(participant.collider);
        }
    }
    // The sort is stable, so colliders of equal z stay in the order of the participants.
    std::ranges::stable_sort(found, {}, [](const Collider* collider) { return collider->Owner().Position().z; });
    return found;
}

}  // namespace

std::vector<Collider*> OverlapPoint(Vector2 point) {
    return NearestFirst([point](const Collider& collider) { return collider.OverlapsPoint(point); });
}

std::vector<Collider*> OverlapBox(Vector2 center, Vector2 size) {
    const Shape box = Shape::Box({center - size * 0.5f, center + size * 0.5f});
    return NearestFirst([&box](const Collider& collider) { return collider.Overlaps(box); });
}

std::optional<RaycastHit> Raycast(Vector2 origin, Vector2 direction, float maxDistance) {
    // A ray that starts inside colliders ends there at distance 0, with the one of smallest z,
    // even if it has no direction.
    if (const auto around = OverlapPoint(origin); !around.empty()) {
        return RaycastHit{around.front(), origin, 0};
    }
    direction = Math::Normalized(direction);
    if (direction == Vector2(0)) {
        return std::nullopt;
    }
    std::optional<RaycastHit> hit;
    for (const Participant& participant : Shared<Simulation>().Participants()) {
        for (const Shape& shape : participant.collider->WorldShapes()) {
            const std::optional<float> distance = shape.Raycast(origin, direction);
            // A hit at exactly the maximum distance counts, and of two equally far the earlier
            // participant stays.
            if (distance && *distance <= maxDistance && (!hit || *distance < hit->distance)) {
                hit = {participant.collider, origin + direction * *distance, *distance};
            }
        }
    }
    return hit;
}

void Simulate(float seconds) {
    Shared<Simulation>().Step(seconds);
}

void SetAutoSimulation(bool automatic) {
    Shared<Simulation>().SetAutomatic(automatic);
}

}  // namespace Engine::Physics
