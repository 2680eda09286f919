/*
 * Keeps a body's settings and motion, and enters it in the shared simulation while it is enabled.
 * Each physics step reads these fields and writes the velocities back, so a value set between
 * steps counts from the next one.
 */
#include "Engine/Physics/Rigidbody.h"

#include <stdexcept>

#include "Engine/Physics/Simulation.h"

namespace Engine {

void Rigidbody::Describe(TypeBuilder<Rigidbody>& type) {
    type.Base<Component>()
        .Field("bodyType", &Rigidbody::_bodyType)
        .Field("simulated", &Rigidbody::_simulated)
        .Field("freezeRotation", &Rigidbody::_freezeRotation)
        .Field("mass", &Rigidbody::_mass)
        .Field("gravityScale", &Rigidbody::_gravityScale)
        .Field("linearDrag", &Rigidbody::_linearDrag)
        .Field("angularDrag", &Rigidbody::_angularDrag)
        .Field("velocity", &Rigidbody::_velocity)
        .Field("angularVelocity", &Rigidbody::_angularVelocity)
        .Validate(&Rigidbody::Validate);
}

void Rigidbody::Validate() const {
    if (_mass <= 0 || _linearDrag < 0 || _angularDrag < 0) {
        throw std::invalid_argument("mass must be positive, and drag cannot be negative");
    }
}

void Rigidbody::SetBodyType(BodyType type) {
    // Otherwise a falling body made kinematic would keep its speed and drift on. Setting the type
    // it already has changes nothing.
    if (std::exchange(_bodyType, type) != type && type != BodyType::Dynamic) {
        Halt();
    }
}

void Rigidbody::SetPosition(Vector2 position) {
    // Physics works in x and y, so the depth is kept.
    Owner().SetPosition({position, Owner().Position().z});
}

void Rigidbody::OnEnabled() {
    Shared<Simulation>().Add(*this);
}

void Rigidbody::OnDisabled() {
    Shared<Simulation>().Remove(*this);
    Halt();
}

bool Rigidbody::CanMove() const {
    // A body that is not dynamic counts only while it has a velocity of its own.
    return _simulated && (_bodyType == BodyType::Dynamic || _velocity != Vector2(0) || _angularVelocity != 0);
}

void Rigidbody::Halt() {
    _velocity = _force = Vector2(0);
    _angularVelocity = 0;
}

}  // namespace Engine
