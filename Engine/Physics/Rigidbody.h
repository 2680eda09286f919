#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

enum class BodyType {
    Dynamic,    ///< Moved by gravity, forces and collisions.
    Kinematic,  ///< Moved only by its velocity.
    Static,
};

/// Lets the physics move its object, with the colliders on and below it. The transform stays in charge: placing the
/// object places the body. Switching it off takes its motion away.
class Rigidbody : public Component {
public:
    static void Describe(TypeBuilder<Rigidbody>& type);

    BodyType GetBodyType() const { return _bodyType; }
    /// A body that changes to another type than dynamic comes to rest.
    void SetBodyType(BodyType type);

    /// A body that is not simulated keeps its place and its velocity, and its colliders are as if disabled.
    bool IsSimulated() const { return _simulated; }
    void SetSimulated(bool simulated) { _simulated = simulated; }

    void SetGravityScale(float scale) { _gravityScale = scale; }

    Vector2 Velocity() const { return _velocity; }
    void SetVelocity(Vector2 velocity) { _velocity = velocity; }

    /// Pushes during the next step only: a force of 60 adds 1 unit a second to a mass of 1.
    void AddForce(Vector2 force) { _force += force; }

    /// Its object's world position.
    Vector2 Position() const { return Owner().Position(); }
    void SetPosition(Vector2 position);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class Dynamics;

    void Validate() const;
    bool CanMove() const;
    void Halt();

    BodyType _bodyType = BodyType::Dynamic;
    bool _simulated = true;
    bool _freezeRotation = false;
    float _mass = 1;             ///< Kilograms, a world unit being a metre.
    float _gravityScale = 1;     ///< A factor on `Physics::Gravity`.
    float _linearDrag = 0;       ///< Damping of the velocity, a rate a second; 0 is none.
    float _angularDrag = 0.05f;  ///< Damping of the spin, a rate a second.
    Vector2 _velocity{0};        ///< World units a second.
    float _angularVelocity = 0;  ///< Degrees a second, counter-clockwise.
    Vector2 _force{0};           ///< Newtons, a world unit being a metre; summed until the next step.
};

}  // namespace Engine
