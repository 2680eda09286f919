#include "Engine/Physics/Physics3D.h"

#include "Engine/Physics/Physics.h"
#include "Engine/Scene/Scene.h"

namespace Engine {

void Rigidbody3D::Describe(TypeBuilder<Rigidbody3D>& type) {
    type.Base<Component>().Field("velocity", &Rigidbody3D::velocity).Field("gravityScale", &Rigidbody3D::gravityScale);
}

void Physics3D::Simulate(float seconds) {
    for (Rigidbody3D* body : Scene::FindComponents<Rigidbody3D>()) {
        if (body->IsEnabled()) {
            // Moving at the step's mean velocity makes the path the same for any step length.
            const Vector3 gain = Vector3(Physics::Gravity, 0) * body->gravityScale * seconds;
            body->Owner().SetPosition(body->Owner().Position() + (body->velocity + gain / 2.0f) * seconds);
            body->velocity += gain;
        }
    }
}

}  // namespace Engine
