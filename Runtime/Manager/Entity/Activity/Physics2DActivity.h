#pragma once

#include "Engine/Physics/Physics.h"
#include "Runtime/Manager/Entity/IActivity.h"

namespace Zorvane {

/// Steps the physics in the world's time. Switch the engine's own stepping off while it runs.
class Physics2DActivity final : public IActivity {
public:
    void ProcessUpdate(float delta) override { Engine::Physics::Simulate(delta); }
};

}  // namespace Zorvane
