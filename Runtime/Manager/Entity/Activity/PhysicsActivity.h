#pragma once

#include "Engine/Physics/Physics3D.h"
#include "Runtime/Manager/Entity/IActivity.h"

namespace Zorvane {

/// Steps the free-flying 3-D bodies in the world's time.
class PhysicsActivity final : public IActivity {
public:
    void ProcessUpdate(float delta) override { Engine::Physics3D::Simulate(delta); }
};

}  // namespace Zorvane
