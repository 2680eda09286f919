#include "Engine/Render/RasterQueue.h"

#include <SDL.h>

#include <algorithm>
#include <exception>

#ifdef __linux__
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace Engine {
namespace {

/// The main thread keeps a core, and more would only take turns on a busy machine.
constexpr unsigned MostThreads = 9;
/// What may be wanted later is not needed in the frame that asks for it: at most a third of the threads work for it, so
/// that however much is prepared ahead, the rest are left to what a frame wants.
constexpr unsigned MostLater = 3;

/// What is wanted now is wanted by the next frames, which the main thread draws: a thread that wakes for it does not
/// take the main thread's core. A thread without privileges cannot lower its niceness again, so every job has this one,
/// and the queue's order alone says which is wanted first.
constexpr int Niceness = 2;

/// The parts of one `Share`, which the queue's threads take as they come to them. What is left of it once the share
/// has returned only finds that no part is left.
struct SharedParts {
    std::mutex mutex;
    std::condition_variable done;
    int next = 0;      ///< The first part that no thread has taken.
    int finished = 0;  ///< A count.
    int parts = 0;
    const std::function<void(int)>* part = nullptr;      ///< Called only for a part taken, while the share waits.
    std::shared_ptr<const std::atomic<bool>> cancelled;  ///< The job's, if it is one of the queue's.
    std::exception_ptr error;

    /// Runs the next part; false when none is left, or the job is cancelled.
    bool RunOne() {
        std::unique_lock lock(mutex);
        if (next == parts || (cancelled && *cancelled)) {
            return false;
        }
        const int taken = next++;
        lock.unlock();
        std::exception_ptr failure;
        try {
            (*part)(taken);
        } catch (...) {
            failure = std::current_exception();
        }
        lock.lock();
        error = error ? error : failure;
        if (++finished == next) {
            done.notify_all();
        }
        return true;
    }
};

}  // namespace

thread_local std::shared_ptr<RasterQueue::Owner> RasterQueue::workingFor;

RasterQueue::RasterQueue() {
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 3u, MostThreads + 1) - 1;
    _limits = {threads, std::clamp(threads / 3, 1u, MostLater)};
}

RasterQueue::RasterQueue(Limits limits)
    : _limits{std::max(limits.threads, 2u), std::clamp(limits.later, 1u, std::max(limits.threads, 2u) - 1)} {}

RasterQueue::~RasterQueue() {
    std::vector<Queued> dropped;
    {
        const std::scoped_lock lock(_mutex);
        _stopping = true;
        dropped = TakeOut([](const Queued&) { return true; });
    }
    _woken.notify_all();
    for (std::thread& thread : _threads) {
        thread.join();
    }
}

void RasterQueue::Share(int parts, const std::function<void(int)>& part) {
    if (parts <= 0) {
        return;
    }
    const std::shared_ptr<Owner> job = workingFor && workingFor->queue == this ? workingFor : nullptr;
    const auto shared = std::make_shared<SharedParts>();
    shared->parts = parts;
    shared->part = &part;
    if (job) {
        shared->cancelled = {job, &job->cancelled};
    }
    // More helpers than threads would only wait their turn.
    const int helpers = std::min(parts - 1, static_cast<int>(_limits.threads));
    {
        const std::scoped_lock lock(_mutex);
        const std::shared_ptr<Owner> owner = job ? job : std::make_shared<Owner>(this, 0, true);
        for (int helper = 0; helper < helpers && !_stopping; ++helper) {
            Queued queued{std::packaged_task<Texture2D()>([shared] {
                              while (shared->RunOne()) {
                              }
                              return Texture2D();
                          }),
                          owner, shared.get()};
            Enqueue(std::move(queued));
        }
        StartThreads();
    }
    if (helpers > 0) {
        _woken.notify_all();
    }
    while (shared->RunOne()) {
    }
    {
        std::unique_lock lock(shared->mutex);
        shared->done.wait(lock, [&] { return shared->finished == shared->next; });
    }
    {
        // The helpers that have not begun would find nothing left.
        std::vector<Queued> unneeded;
        const std::scoped_lock lock(_mutex);
        unneeded = TakeOut([&](const Queued& queued) { return queued.share == shared.get(); });
    }
    if (shared->error) {
        std::rethrow_exception(shared->error);
    }
    if (shared->next < parts) {
        throw std::future_error(std::future_errc::broken_promise);
    }
}

RasterQueue::Job RasterQueue::Add(std::function<Texture2D()> job, When when) {
    std::packaged_task<Texture2D()> task(std::move(job));
    Job added{task.get_future()};
    {
        const std::scoped_lock lock(_mutex);
        added.number = ++_added;
        Enqueue({std::move(task), std::make_shared<Owner>(this, added.number, when == Now)});
        StartThreads();
    }
    // One thread is enough for one job, and waking the others would only have them take turns with the main thread.
    _woken.notify_one();
    return added;
}

void RasterQueue::WantNow(std::uint64_t number) {
    if (number == 0) {
        return;
    }
    {
        const std::scoped_lock lock(_mutex);
        std::size_t moved = 0;
        if (Owner* running = Running(number); running && !running->now) {
            running->now = true;
            _runningLater -= running->running;
            moved = running->running;  // Room for as many later.
        }
        moved += MoveToNow(number);
        if (moved == 0) {
            return;
        }
        StartThreads();
    }
    _woken.notify_all();
}

void RasterQueue::Cancel(std::uint64_t number) {
    if (number == 0) {
        return;
    }
    std::vector<Queued> dropped;  // Destroyed unlocked: a job that had not begun sets its future.
    const std::scoped_lock lock(_mutex);
    dropped = TakeOut([&](const Queued& queued) { return queued.owner->number == number; });
    if (Owner* running = Running(number)) {
        running->cancelled = true;
    }
}

void RasterQueue::Enqueue(Queued queued) {
    if (queued.owner->now) {
        _jobs.insert(_jobs.begin() + static_cast<std::ptrdiff_t>(_wantedNow++), std::move(queued));
    } else {
        _jobs.push_back(std::move(queued));
    }
}

std::size_t RasterQueue::MoveToNow(std::uint64_t number) {
    const auto later = _jobs.begin() + static_cast<std::ptrdiff_t>(_wantedNow);
    const auto rest =
        std::stable_partition(later, _jobs.end(), [&](const Queued& queued) { return queued.owner->number == number; });
    const auto moved = static_cast<std::size_t>(rest - later);
    for (auto queued = later; queued != rest; ++queued) {
        queued->owner->now = true;
    }
    _wantedNow += moved;
    return moved;
}

template <class Match>
std::vector<RasterQueue::Queued> RasterQueue::TakeOut(Match match) {
    std::vector<Queued> taken;
    std::size_t kept = 0;
    std::size_t keptNow = 0;
    for (std::size_t at = 0; at < _jobs.size(); ++at) {
        if (match(_jobs[at])) {
            taken.push_back(std::move(_jobs[at]));
        } else {
            keptNow += at < _wantedNow ? 1 : 0;
            if (kept != at) {
                _jobs[kept] = std::move(_jobs[at]);
            }
            ++kept;
        }
    }
    _jobs.resize(kept);
    _wantedNow = keptNow;
    return taken;
}

RasterQueue::Owner* RasterQueue::Running(std::uint64_t number) const {
    const auto job = std::ranges::find(_running, number, [](const auto& owner) { return owner->number; });
    return job == _running.end() ? nullptr : job->get();
}

std::size_t RasterQueue::Takable() const {
    const std::size_t later = _jobs.size() - _wantedNow;
    const unsigned room = _limits.later - std::min(_runningLater, _limits.later);
    return _wantedNow + std::min<std::size_t>(later, room);
}

void RasterQueue::StartThreads() {
    if (_stopping) {
        return;  // A job that is ending may still ask for help, and does the work itself.
    }
    while (_threads.size() < _limits.threads && _idle < Takable()) {
        _threads.emplace_back(&RasterQueue::Work, this);
        ++_idle;
    }
}

void RasterQueue::Work() {
#ifdef __linux__
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), Niceness);
#endif
    std::unique_lock lock(_mutex);
    for (;;) {
        _woken.wait(lock, [&] { return _stopping || Takable() > 0; });
        if (_stopping) {
            lock.unlock();
            // What SDL keeps for each thread, such as the last error of a picture that could not be read, is not
            // freed for threads that it did not make.
            SDL_TLSCleanup();
            return;
        }
        const bool now = _wantedNow > 0;
        const auto next = _jobs.begin() + static_cast<std::ptrdiff_t>(now ? 0 : _wantedNow);
        std::packaged_task<Texture2D()> task = std::move(next->task);
        const std::shared_ptr<Owner> owner = std::move(next->owner);
        const bool helper = next->share != nullptr;
        _jobs.erase(next);
        _wantedNow -= now ? 1 : 0;
        --_idle;
        ++owner->running;
        _runningLater += owner->now ? 0 : 1;
        if (!helper) {
            _running.push_back(owner);
        }
        lock.unlock();

        workingFor = owner;
        task();  // An exception goes to the future.
        task = {};
        workingFor.reset();

        lock.lock();
        --owner->running;
        _runningLater -= owner->now ? 0 : 1;
        if (!helper) {
            std::erase(_running, owner);
        }
        ++_idle;
        if (Takable() > 1) {
            _woken.notify_one();  // This thread takes one.
        }
    }
}

}  // namespace Engine
