#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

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
class Dynamics : private b2ContactListener {
public:
    Dynamics();

    void Add(Rigidbody& rigidbody);
    void Remove(const Rigidbody& rigidbody);
    void Remove(ColliderId id);

    /// Answers the colliders that touched during the step.
    std::set<ColliderPair> Step(float seconds, std::span<const Participant> participants);

private:
    struct Body {
        Rigidbody* rigidbody;
        b2Body* body;
        std::optional<std::uint32_t> transformVersion;
    };

    /// A solid collider as it was last given to Box2D.
    struct Solid {
        b2Body* body = nullptr;
        std::uint32_t shapeVersion = 0;  ///< The collider's shape version that the fixtures were made from.
        std::vector<Shape> shapes;       ///< In the body's frame.
        std::vector<b2Fixture*> fixtures;
    };

    void BeginContact(b2Contact* contact) override { Note(*contact); }
    void Note(b2Contact& contact);

    void Mirror(const Participant& participant);
    static void Place(Body& body);
    static void Drive(const Body& body);
    static void ReadBack(Body& body);

    b2World _world;
    b2Body* _ground;  ///< Carries the colliders that have no body.
    std::vector<Body> _bodies;
    std::unordered_map<ColliderId, Solid> _solids;
    std::set<ColliderPair> _touched;
};

}  // namespace Engine
