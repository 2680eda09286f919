/*
 * Does the shared bookkeeping behind tasks: coroutines start at once, wait on one another through
 * `TaskState`, and are resumed directly by the task that completes. One static ledger lists the
 * running coroutines, the failures to log and the flows that can no longer resume. Completing or
 * abandoning a task only adds to the last two; `EndFrame` works them off, so it has to be called
 * regularly.
 */
#include "Engine/Core/Task.h"

#include <stdexcept>
#include <unordered_set>

#include "Engine/Core/Log.h"

namespace Engine {
namespace {

struct Ledger {
    std::unordered_set<Detail::TaskState*> running;
    std::vector<std::weak_ptr<Detail::TaskState>> failed;
    std::vector<std::weak_ptr<Detail::TaskState>> stranded;
};

Ledger& TheLedger() {
    static Ledger ledger;
    return ledger;
}

Task<> Race(Task<> task, std::size_t index, TaskSource<std::size_t> winner) {
    std::exception_ptr failure = co_await Outcome(std::move(task));
    // Awaiting through `Outcome` marked the task's failure as observed, so a loser throws it again
    // into its own unawaited task, where `EndFrame` finds and logs it.
    if (!winner.TrySetResult(index) && failure) {
        std::rethrow_exception(failure);  // Nobody is left to look at a loser's failure.
    }
}

}  // namespace

namespace Detail {

TaskState::~TaskState() {
    ReportIfUnobserved();
}

void TaskState::Complete() {
    const auto self = shared_from_this();  // A waiter may drop the last handle.
    status = Status::Done;
    // Logging waits for the end of the frame, so an awaiter that comes before then still counts.
    if (error && !observed) {
        TheLedger().failed.push_back(self);
    }
    for (const auto& waiter : std::exchange(waiters, {})) {
        if (waiter->frame) {
            waiter->frame.resume();
        }
    }
}

void TaskState::Abandon() {
    if (status != Status::Pending) {
        return;
    }
    status = Status::Abandoned;
    for (const auto& waiter : std::exchange(waiters, {})) {
        TheLedger().stranded.push_back(waiter);
    }
}

void TaskState::AddWaiter(std::shared_ptr<TaskState> waiter) {
    observed = true;
    if (status == Status::Abandoned) {
        TheLedger().stranded.push_back(waiter);
    } else {
        waiters.push_back(std::move(waiter));
    }
}

void TaskState::ReportIfUnobserved() {
    if (error && !std::exchange(observed, true)) {
        Log::Exception(error);
    }
}

void TaskState::CheckSucceeded() {
    if (status != Status::Done) {
        throw std::logic_error("The task has not completed");
    }
    if (error) {
        observed = true;
        std::rethrow_exception(error);
    }
}

PromiseBase::PromiseBase(std::shared_ptr<TaskState> state, std::shared_ptr<const void> owner)
    : state(std::move(state)), _owner(std::move(owner)) {
    TheLedger().running.insert(this->state.get());
}

PromiseBase::~PromiseBase() {
    TheLedger().running.erase(state.get());
    state->frame = nullptr;
    state->Abandon();
}

void PromiseBase::Finished() {
    // The frame's parameters go before the waiters resume, but its owner stays until they have had their turn.
    const auto finished = state;
    const auto owner = std::move(_owner);
    // Destroying the frame runs `~PromiseBase`, which abandons a pending task; marking it done
    // first keeps its waiters from being stranded instead of resumed.
    finished->status = TaskState::Status::Done;
    finished->frame.destroy();
    finished->Complete();
}

const std::shared_ptr<TaskState>& CompletedState() {
    static const auto state = [] {
        auto made = std::make_shared<TaskState>();
        made->status = TaskState::Status::Done;
        return made;
    }();
    return state;
}

}  // namespace Detail

Task<> WhenAll(std::vector<Task<>> tasks) {
    // All are marked before the first wait; otherwise a later task that fails while an earlier one
    // is pending would be logged as unobserved.
    for (const Task<>& task : tasks) {
        task.Observe();
    }
    for (const Task<>& task : tasks) {
        co_await Outcome(task);
    }
    for (const Task<>& task : tasks) {
        task.Result();
    }
}

Task<std::size_t> WhenAny(std::vector<Task<>> tasks) {
    if (tasks.empty()) {
        throw std::invalid_argument("WhenAny needs at least one task");
    }
    TaskSource<std::size_t> winner;
    for (std::size_t index = 0; index < tasks.size(); ++index) {
        // A task that is already complete wins inside this call, so of two finished tasks the
        // lower index wins.
        Race(tasks[index], index, winner);
    }
    return winner.GetTask();
}

Task<std::exception_ptr> Outcome(Task<> task) {
    try {
        co_await task;
    } catch (...) {
        co_return std::current_exception();
    }
    co_return nullptr;
}

namespace Tasks {

void EndFrame() {
    Ledger& ledger = TheLedger();
    for (const auto& failed : std::exchange(ledger.failed, {})) {
        if (const auto state = failed.lock()) {
            state->ReportIfUnobserved();
        }
    }
    // Freeing a flow abandons its own task and so strands whoever awaits it. If A awaits B and B
    // awaits an abandoned source, the first pass frees B and the second frees A.
    while (!ledger.stranded.empty()) {
        for (const auto& stranded : std::exchange(ledger.stranded, {})) {
            if (const auto state = stranded.lock(); state && state->frame) {
                state->frame.destroy();
            }
        }
    }
}

void FreeUnfinished() {
    Ledger& ledger = TheLedger();
    // Each destroyed frame erases its own entry, which would invalidate an iterator kept across
    // passes.
    while (!ledger.running.empty()) {
        (*ledger.running.begin())->frame.destroy();
    }
    EndFrame();
}

std::size_t UnfinishedCount() {
    return TheLedger().running.size();
}

}  // namespace Tasks
}  // namespace Engine
