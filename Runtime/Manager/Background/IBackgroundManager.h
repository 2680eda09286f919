#pragma once

#include <functional>
#include <optional>
#include <type_traits>

#include "Engine/Core/Task.h"
#include "Engine/Core/Type.h"

namespace Zorvane {

/// Keeps the player's touches away from the game while an awaited action runs, such as a full-screen ad.
class IBackgroundManager {
public:
    virtual ~IBackgroundManager() = default;

    /// True while any `Lock` runs. Locks are never refused: they nest and overlap.
    virtual bool IsLocked() const = 0;

    /// Runs `action`, which answers a task, under the lock, and ends as that task does once the lock is lifted.
    template <class Action>
    std::invoke_result_t<Action&> Lock(Action action) {
        std::optional<std::invoke_result_t<Action&>> task;
        co_await RunLocked([&] { return Engine::Task<>(task.emplace(action())); });
        co_return task->Result();
    }

protected:
    virtual Engine::Task<> RunLocked(std::function<Engine::Task<>()> action) = 0;
};

/// Blocks nothing and is never locked.
class NullBackgroundManager final : public IBackgroundManager {
public:
    static void Describe(Engine::TypeBuilder<NullBackgroundManager>& type) { type.Base<IBackgroundManager>(); }

    bool IsLocked() const override { return false; }

private:
    Engine::Task<> RunLocked(std::function<Engine::Task<>()> action) override { return action(); }
};

}  // namespace Zorvane
