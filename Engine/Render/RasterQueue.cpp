#include "Engine/Render/RasterQueue.h"

#include <SDL.h>

#include <algorithm>
#include <exception>
#include <memory>

#ifdef __linux__
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace Engine {
namespace {

/// The main thread keeps a core, and more would only take turns on a busy machine.
constexpr unsigned MostThreads = 6;
constexpr unsigned MostLaterThreads = 3;

/// What is wanted now is wanted by the next frames, which the main thread draws: a thread that wakes for it does not
/// take the main thread's core.
constexpr int NowNiceness = 2;
/// What may be wanted later is not needed in the frame that asks for it.
constexpr int LaterNiceness = 10;

/// When the job that this thread runs is wanted; a thread of no queue works for now.
thread_local RasterQueue::When runningFor = RasterQueue::Now;

/// The parts of one `Share`, which the queue's threads take as they come to them. What is left of it once the share
/// has returned only finds that no part is left.
struct SharedParts {
    std::mutex mutex;
    std::condition_variable done;
    int next = 0;      ///< The first part that no thread has taken.
    int finished = 0;  ///< A count.
    int parts = 0;
    const std::function<void(int)>* part = nullptr;  ///< Called only for a part taken, while the share waits.
    std::exception_ptr error;

    /// Runs the next part; false when none is left.
    bool RunOne() {
        std::unique_lock lock(mutex);
        if (next == parts) {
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
        if (++finished == parts) {
            done.notify_all();
        }
        return true;
    }
};

}  // namespace

RasterQueue::~RasterQueue() {
    {
        const std::scoped_lock lock(_mutex);
        _stopping = true;
        _jobs.clear();
        _wantedNow = 0;
    }
    _woken.notify_all();
    _laterWoken.notify_all();
    for (std::thread& thread : _threads) {
        thread.join();
    }
    for (std::thread& thread : _laterThreads) {
        thread.join();
    }
}

void RasterQueue::Share(int parts, const std::function<void(int)>& part) {
    if (parts <= 0) {
        return;
    }
    const auto shared = std::make_shared<SharedParts>();
    shared->parts = parts;
    shared->part = &part;
    // Threads for one `When` are at most `MostThreads`, so more helpers than that would only wait their turn.
    const int helpers = std::min(parts - 1, static_cast<int>(MostThreads));
    for (int helper = 0; helper < helpers; ++helper) {
        Add(
            [shared] {
                while (shared->RunOne()) {
                }
                return Texture2D();
            },
            runningFor);
    }
    while (shared->RunOne()) {
    }
    std::unique_lock lock(shared->mutex);
    shared->done.wait(lock, [&] { return shared->finished == parts; });
    if (shared->error) {
        std::rethrow_exception(shared->error);
    }
}

RasterQueue::Job RasterQueue::Add(std::function<Texture2D()> job, When when) {
    const bool later = when == Later;
    std::packaged_task<Texture2D()> task(std::move(job));
    Job added{task.get_future()};
    {
        const std::scoped_lock lock(_mutex);
        added.number = ++_added;
        if (later) {
            _jobs.push_back({std::move(task), added.number});
        } else {
            _jobs.insert(_jobs.begin() + static_cast<std::ptrdiff_t>(_wantedNow++), {std::move(task), added.number});
        }
        StartThreads();
    }
    // One thread is enough for one job, and waking the others would only have them take turns with the main thread.
    (later ? _laterWoken : _woken).notify_one();
    return added;
}

void RasterQueue::WantNow(std::uint64_t number) {
    {
        const std::scoped_lock lock(_mutex);
        const auto later = _jobs.begin() + static_cast<std::ptrdiff_t>(_wantedNow);
        const auto job =
            std::find_if(later, _jobs.end(), [&](const Queued& queued) { return queued.number == number; });
        if (job == _jobs.end()) {
            return;
        }
        std::rotate(later, job, job + 1);
        ++_wantedNow;
        StartThreads();
    }
    _woken.notify_one();
}

void RasterQueue::Cancel(std::uint64_t number) {
    std::packaged_task<Texture2D()> dropped;  // Destroyed unlocked: it sets its future.
    const std::scoped_lock lock(_mutex);
    const auto job = std::ranges::find(_jobs, number, &Queued::number);
    if (job == _jobs.end()) {
        return;
    }
    if (job - _jobs.begin() < static_cast<std::ptrdiff_t>(_wantedNow)) {
        --_wantedNow;
    }
    dropped = std::move(job->task);
    _jobs.erase(job);
}

void RasterQueue::StartThreads() {
    if (_stopping) {
        return;  // A job that is ending may still ask for help, and does the work itself.
    }
    const auto most = std::clamp(std::thread::hardware_concurrency(), 2u, MostThreads + 1) - 1;
    if (_threads.size() < std::min<std::size_t>(most, _wantedNow)) {
        _threads.emplace_back(&RasterQueue::Work, this, false);
    }
    const std::size_t mostLater = std::min(MostLaterThreads, most);
    if (_laterThreads.size() < std::min(mostLater, _jobs.size() - _wantedNow)) {
        _laterThreads.emplace_back(&RasterQueue::Work, this, true);
    }
}

void RasterQueue::Work(bool later) {
#ifdef __linux__
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), later ? LaterNiceness : NowNiceness);
#endif
    for (;;) {
        std::packaged_task<Texture2D()> job;
        {
            std::unique_lock lock(_mutex);
            (later ? _laterWoken : _woken).wait(lock, [&] {
                return _stopping || (later ? _jobs.size() > _wantedNow : _wantedNow > 0);
            });
            if (_stopping) {
                // What SDL keeps for each thread, such as the last error of a picture that could not be read, is not
                // freed for threads that it did not make.
                SDL_TLSCleanup();
                return;
            }
            const auto next = _jobs.begin() + static_cast<std::ptrdiff_t>(later ? _wantedNow : 0);
            job = std::move(next->task);
            _jobs.erase(next);
            _wantedNow -= later ? 0 : 1;
        }
        runningFor = later ? Later : Now;
        job();  // An exception goes to the future.
    }
}

}  // namespace Engine
