#pragma once

namespace Engine {

class Collider;

// Contacts are delivered after each physics step, to the enabled components on the objects of both colliders. Both
// sides hear of a contact even when the first to hear switches its object off. A collider that is switched off
// leaves at the next step; one that is destroyed just vanishes. Colliders of one object or one body never meet.

/// For a component that wants to know of overlaps in which at least one collider is a trigger. No body is needed.
class ITriggerListener {
public:
    virtual void OnTriggerContact(Collider& /*other*/) {}
    /// At every later step while they still overlap.
    virtual void OnTriggerOverlap(Collider& /*other*/) {}
    virtual void OnTriggerLeave(Collider& /*other*/) {}

protected:
    ~ITriggerListener() = default;
};

/// For a component that wants to know when solid colliders touch, of which at least one has a dynamic body.
class ICollisionListener {
public:
    /// The bodies have already bounced.
    virtual void OnCollisionContact(Collider& /*other*/) {}
    virtual void OnCollisionStay(Collider& /*other*/) {}
    virtual void OnCollisionLeave(Collider& /*other*/) {}

protected:
    ~ICollisionListener() = default;
};

}  // namespace Engine
