#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

template <class T>
class Task;

namespace Detail {

/// The part of a task that its handles, its awaiters and its coroutine or source share.
struct TaskState : std::enable_shared_from_this<TaskState> {
    enum class Status { Pending, Done, Abandoned };

    ~TaskState();

    void Complete();
    /// Nothing can complete the task any more, so the flows that await it are freed at the end of the frame.
    void Abandon();
    void AddWaiter(std::shared_ptr<TaskState> waiter);
    void ReportIfUnobserved();
    /// Throws the failure, or an error when the task is not done.
    void CheckSucceeded();

    Status status = Status::Pending;
    bool observed = false;
    std::exception_ptr error;
    std::coroutine_handle<> frame;  ///< Null for a source's task, and once the coroutine is gone.
    std::vector<std::shared_ptr<TaskState>> waiters;
};

template <class T>
struct ValueState : TaskState {
    std::optional<T> value;
};

template <class T>
using StateOf = std::conditional_t<std::is_void_v<T>, TaskState, ValueState<T>>;

class PromiseBase {
public:
    struct Finish {
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<>) const noexcept { promise.Finished(); }
        void await_resume() const noexcept {}

        PromiseBase& promise;
    };

    PromiseBase(std::shared_ptr<TaskState> state, std::shared_ptr<const void> owner);
    PromiseBase(const PromiseBase&) = delete;
    ~PromiseBase();

    std::suspend_never initial_suspend() const noexcept { return {}; }
    Finish final_suspend() noexcept { return {*this}; }
    void unhandled_exception() { state->error = std::current_exception(); }

    std::shared_ptr<TaskState> state;

private:
    void Finished();

    std::shared_ptr<const void> _owner;
};

template <class T>
struct Promise : PromiseBase {
    using PromiseBase::PromiseBase;
    void return_value(T value) { static_cast<ValueState<T>&>(*state).value.emplace(std::move(value)); }
};

template <>
struct Promise<void> : PromiseBase {
    using PromiseBase::PromiseBase;
    void return_void() {}
};

/// Shared by the copies of a `TaskSource`, so that the last one to go abandons the task.
struct SourceLink {
    explicit SourceLink(std::shared_ptr<TaskState> shared) : state(std::move(shared)) {}
    SourceLink(const SourceLink&) = delete;
    ~SourceLink() { state->Abandon(); }

    std::shared_ptr<TaskState> state;
};

const std::shared_ptr<TaskState>& CompletedState();

}  // namespace Detail

/// An asynchronous flow on the main thread. It starts at once, runs on when its handle is dropped, and takes any
/// number of awaiters, which resume the moment it completes. A failure that nobody awaits is logged.
///
/// Write flows as member coroutines with by-value parameters, never as capturing lambdas. When the class has
/// `weak_from_this`, as every component does, the flow keeps the object's memory until it ends.
template <class T = void>
class Task {
public:
    struct promise_type : Detail::Promise<T> {
        promise_type() : Detail::Promise<T>(std::make_shared<Detail::StateOf<T>>(), nullptr) {}

        template <class Self, class... Arguments>
            requires requires(Self& self) { self.weak_from_this(); }
        promise_type(Self& self, Arguments&...)
            : Detail::Promise<T>(std::make_shared<Detail::StateOf<T>>(), self.weak_from_this().lock()) {}

        Task get_return_object() {
            this->state->frame = std::coroutine_handle<promise_type>::from_promise(*this);
            return Task(this->state);
        }
    };

    /// A `Task<>` made this way is already complete.
    Task()
        requires std::is_void_v<T>
        : _state(Detail::CompletedState()) {}

    /// Any task can be awaited for its end alone.
    template <class U>
        requires(std::is_void_v<T> && !std::is_void_v<U>)
    Task(const Task<U>& other) : _state(other._state) {}

    /// Succeeded or failed.
    bool IsCompleted() const { return _state->status == Detail::TaskState::Status::Done; }
    bool IsFailed() const { return IsCompleted() && _state->error; }

    /// The value of a completed task. Throws its failure, if it failed.
    T Result() const {
        _state->CheckSucceeded();
        if constexpr (!std::is_void_v<T>) {
            return *static_cast<Detail::ValueState<T>&>(*_state).value;
        }
    }

    /// Promises that the task will be awaited, so that a failure before then is not logged as unobserved.
    void Observe() const { _state->observed = true; }

    bool await_ready() const { return IsCompleted(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const {
        _state->AddWaiter(waiter.promise().state);
    }
    T await_resume() const { return Result(); }

private:
    template <class>
    friend class Task;
    template <class>
    friend class TaskSource;

    explicit Task(std::shared_ptr<Detail::TaskState> state) : _state(std::move(state)) {}

    std::shared_ptr<Detail::TaskState> _state;
};

/// Completes a task by hand. Copies share the task, and only the first completion counts. When the last copy goes
/// before that, the flows awaiting the task are freed without resuming.
template <class T = void>
class TaskSource {
public:
    Task<T> GetTask() const { return Task<T>(_link->state); }

    template <class... Value>
    bool TrySetResult(Value&&... value) const {
        if (!IsPending()) {
            return false;
        }
        if constexpr (!std::is_void_v<T>) {
            static_cast<Detail::ValueState<T>&>(*_link->state).value.emplace(std::forward<Value>(value)...);
        }
        _link->state->Complete();
        return true;
    }

    bool TrySetException(std::exception_ptr error) const {
        if (!IsPending()) {
            return false;
        }
        _link->state->error = std::move(error);
        _link->state->Complete();
        return true;
    }

    bool IsPending() const { return _link->state->status == Detail::TaskState::Status::Pending; }

private:
    std::shared_ptr<Detail::SourceLink> _link =
        std::make_shared<Detail::SourceLink>(std::make_shared<Detail::StateOf<T>>());
};

template <class T>
Task<T> FromResult(T value) {
    co_return value;
}

/// Completes when all have, and then fails with the first failure in list order.
Task<> WhenAll(std::vector<Task<>> tasks);

/// Completes with the index of the first task to succeed or fail. Its failure is not passed on.
Task<std::size_t> WhenAny(std::vector<Task<>> tasks);

/// Completes with a task's failure, or null. C++ cannot await inside `catch`, so clean-up that awaits starts here.
Task<std::exception_ptr> Outcome(Task<> task);

/// The application's housekeeping.
namespace Tasks {

/// Logs the failures that nobody awaited and frees the flows that can never resume.
void EndFrame();
void FreeUnfinished();
std::size_t UnfinishedCount();

}  // namespace Tasks
}  // namespace Engine
