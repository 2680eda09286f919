#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

#include "Engine/Content/Asset.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Task.h"

namespace Zorvane::TaskUtils {

inline Engine::Task<> CompletedTask() {
    return {};
}

/// In scaled game time.
Engine::Task<> WaitForSeconds(float seconds);

/// Runs an action that answers a task. Its failure is logged, and fails the answered task too. The action is kept
/// until then, which makes this the one safe way to run a capturing lambda as a flow.
template <class Action>
std::invoke_result_t<Action&> Create(Action action) {
    try {
        co_return co_await action();
    } catch (...) {
        Engine::Log::Exception();
        throw;
    }
}

/// Every flow and every SDK callback already runs on the main thread, so this never has to wait.
inline Engine::Task<> SwitchToMainThread() {
    return {};
}

/// Awaits an engine operation, such as a scene load, if there is one.
inline Engine::Task<> AwaitAsyncOperation(const std::optional<Engine::Task<>>& operation) {
    return operation.value_or(CompletedTask());
}

/// The requested asset, or null when nothing was loaded. An asset that is no `T` is an error.
template <class T>
Engine::Task<std::shared_ptr<T>> AwaitResourcesRequest(Engine::Task<std::shared_ptr<Engine::Asset>> request) {
    co_return Engine::Instance(co_await request).As<T>();
}

}  // namespace Zorvane::TaskUtils

namespace Zorvane::TaskExtensions {

/// Bounds the wait for a task without cancelling it. `onCompleted` runs if it succeeds within `timeOut` seconds of
/// scaled time, and otherwise `onTimeOut` runs when they are over. The answered task ends with the task or the
/// time-out, whichever is first, and never fails: failures are logged.
Engine::Task<> AddTimeOut(Engine::Task<> task, float timeOut, std::function<void()> onTimeOut = {},
                          std::function<void()> onCompleted = {});

template <class T>
    requires(!std::is_void_v<T>)
Engine::Task<> AddTimeOut(Engine::Task<T> task, float timeOut, std::function<void()> onTimeOut,
                          std::type_identity_t<std::function<void(T)>> onCompleted) {
    return AddTimeOut(Engine::Task<>(task), timeOut, std::move(onTimeOut), [task, onCompleted] {
        if (onCompleted) {
            onCompleted(task.Result());
        }
    });
}

}  // namespace Zorvane::TaskExtensions
