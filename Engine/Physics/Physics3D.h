#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

/// A point mass that flies freely through space. It collides with nothing: colliders and
/// contacts belong to the 2-D physics.
class Rigidbody3D : public Component {
public:
    static void Describe(TypeBuilder<Rigidbody3D>& type);

    Vector3 velocity{0};     ///< World units a second.
    float gravityScale = 1;  ///< A factor on `Physics::Gravity`.
};

namespace Physics3D {

/// Moves every enabled `Rigidbody3D` on by that time. The engine never does so by itself.
void Simulate(float seconds);

}  // namespace Physics3D
}  // namespace Engine
