/*
 * Registers the three collider shapes and both kinds of rigid body with the type system.
 */
#include "Engine/Physics/PhysicsTypes.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics3D.h"
#include "Engine/Physics/Rigidbody.h"

namespace Engine {

void RegisterPhysicsTypes() {
    Type::Register<BoxCollider, CircleCollider, PolygonCollider, Rigidbody, Rigidbody3D>();
}

}  // namespace Engine
