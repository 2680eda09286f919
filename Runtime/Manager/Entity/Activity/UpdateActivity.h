#pragma once

#include <deque>

#include "Runtime/Manager/Entity/Entity.h"
#include "Runtime/Manager/Entity/IEntityManager.h"

namespace Zorvane {

/// Holds an entity's per-step callbacks. They are never removed, not even while the entity waits in its pool.
class UpdateComponent final : public EntityComponent {
public:
    float TimeMultiplier() const { return _timeMultiplier; }
    void SetTimeMultiplier(float multiplier) { _timeMultiplier = multiplier; }

    UpdateComponent& OnUpdate(std::function<void(float delta)> callback);

    /// Calls the callbacks, the last added first.
    void ProcessUpdate(float delta);

private:
    using Component::OnUpdate;

    std::deque<std::function<void(float)>> _updateCallbacks;  ///< A callback may add another without being moved.
    float _timeMultiplier = 1;                                ///< A factor on the time that the callbacks are given.
};

/// Runs the `UpdateComponent`s of the world that it is added to, the one filed last first.
class UpdateActivity final : public IActivity {
public:
    explicit UpdateActivity(IEntityManager& manager) : _manager(manager) {}

    void ProcessUpdate(float delta) override;

private:
    IEntityManager& _manager;
};

}  // namespace Zorvane
