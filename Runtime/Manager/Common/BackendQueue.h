#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "Engine/Core/Task.h"

namespace Zorvane::Internal {

/// Holds the calls to a backend until it has said whether it can take them.
class BackendQueue {
public:
    /// Queued before the answer; after it, run at once or dropped.
    void Run(std::function<void()> call);

    /// Starts the backend and acts on its answer. A start that throws is logged and counts as a no. The caller keeps
    /// the queue alive until the task ends.
    Engine::Task<> Open(std::function<Engine::Task<bool>()> startBackend);

private:
    std::vector<std::function<void()>> _pendingActions;
    std::optional<bool> _isAvailable;
};

}  // namespace Zorvane::Internal
