/*
 * Keeps calls in order until the backend's start has ended, then replays them through the method
 * that took them in.
 */
#include "Runtime/Manager/Common/BackendQueue.h"

#include <utility>

#include "Engine/Core/Log.h"

using namespace Engine;

namespace Zorvane::Internal {

void BackendQueue::Run(std::function<void()> call) {
    if (!_isAvailable.has_value()) {
        _pendingActions.push_back(std::move(call));
    } else if (*_isAvailable) {
        call();
    }
}

Task<> BackendQueue::Open(std::function<Task<bool>()> startBackend) {
    try {
        _isAvailable = co_await startBackend();
    } catch (...) {
        Log::Exception();
        _isAvailable = false;
    }
    // The answer is set by now, so `Run` executes or drops a call and cannot queue it again.
    for (auto& call : std::exchange(_pendingActions, {})) {
        Log::Guard([&] { Run(std::move(call)); });
    }
}

}  // namespace Zorvane::Internal
