#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <span>
#include <utility>

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"

namespace Engine {

/// A collider's stay in the simulation. Ids ascend, and a collider gets a new one each time it is enabled.
using ColliderId = std::uint64_t;
using ColliderPair = std::pair<ColliderId, ColliderId>;  ///< The smaller first.

/// A collider that takes part in a step.
struct Participant {
    ColliderId id;
    Collider* collider;
    const Rigidbody* body;
};

/// Moves the bodies with Box2D, which sees only the solid colliders. The components hold the truth: it is copied to
/// Box2D before each step and back after it.
class Dynamics {
public:
    Dynamics();
    ~Dynamics();
    Dynamics(const Dynamics&) = delete;
    Dynamics& operator=(const Dynamics&) = delete;

    void Add(Rigidbody& rigidbody);
    void Remove(const Rigidbody& rigidbody);
    void Remove(ColliderId id);

    /// Answers the colliders that touched during the step.
    std::set<ColliderPair> Step(float seconds, std::span<const Participant> participants);

private:
    class World;  ///< Box2D's side of the simulation, which no header outside this folder's sources sees.

    std::unique_ptr<World> _world;
};

}  // namespace Engine
