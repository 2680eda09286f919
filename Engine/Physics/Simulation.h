#pragma once

#include <map>
#include <set>
#include <unordered_map>
#include <vector>

#include "Engine/Core/System.h"
#include "Engine/Physics/Dynamics.h"

namespace Engine {

/// Knows the enabled colliders and bodies, steps them and delivers their contacts. Only the engine talks to it; see
/// `Physics`.
class Simulation : public System {
public:
    void Add(Collider& collider);
    void Remove(const Collider& collider);
    void Add(Rigidbody& body);
    void Remove(const Rigidbody& body);

    /// The enabled body on the object or nearest above it, or null.
    Rigidbody* BodyOf(const SceneObject& object) const;

    /// The enabled colliders, oldest first, but for those of bodies that are not simulated.
    std::vector<Participant> Participants() const;

    void Step(float seconds);
    void SetAutomatic(bool automatic) { _automatic = automatic; }

    void OnPhase(FramePhase phase) override;

private:
    struct Contact {
        Ref<Collider> first;
        Ref<Collider> second;
    };
    using Contacts = std::map<ColliderPair, Contact>;

    template <class Listener>
    struct Hooks {
        void (Listener::*contact)(Collider&);
        void (Listener::*stay)(Collider&);
        void (Listener::*leave)(Collider&);
    };

    /// Null when that stay in the simulation is over.
    Collider* Find(ColliderId id) const;

    /// Tells the listeners how `current` differs from `known`, and brings that up to date.
    template <class Listener>
    void Deliver(Contacts& known, const std::set<ColliderPair>& current, Hooks<Listener> hooks);

    std::vector<Participant> _colliders;  ///< By id; their bodies are not filled in.
    std::unordered_map<const SceneObject*, Rigidbody*> _bodies;
    Dynamics _dynamics;
    Contacts _overlaps;
    Contacts _collisions;
    ColliderId _lastId = 0;
    bool _automatic = true;
    bool _stepping = false;
};

}  // namespace Engine
