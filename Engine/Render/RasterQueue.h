#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "Engine/Render/Texture2D.h"

namespace Engine {

/// A few threads that rasterise pictures, started when first needed: the application's one queue is
/// `Shared<RasterQueue>()`. What is wanted now goes before what may be wanted later, and otherwise what is asked for
/// first is done first. Dropping a future does not wait for its picture.
///
/// The threads are alike, and a job's place in the queue is all that makes it wanted sooner. Only a few of them work on
/// what may be wanted later at once, so that what a frame wants always finds a thread.
class RasterQueue {
public:
    /// How many threads work at once.
    struct Limits {
        unsigned threads = 2;  ///< At least 2.
        unsigned later = 1;    ///< For what may be wanted later: at least 1, and fewer than `threads`.
    };

    /// As many threads as leave the main thread a core, up to a few, of which a third at most work for later.
    RasterQueue();
    explicit RasterQueue(Limits limits);
    RasterQueue(const RasterQueue&) = delete;
    /// Drops what has not begun, and waits for what has.
    ~RasterQueue();

    /// When a job's picture is wanted.
    enum When { Now, Later };

    struct Job {
        std::future<Texture2D> picture;
        std::uint64_t number = 0;  ///< Names the job to `WantNow` and `Cancel`.
    };

    Job Add(std::function<Texture2D()> job, When when = Now);

    /// A job added for later that is now wanted goes after those already wanted now. If it has begun, what is left of
    /// its `Share` goes there with it, and so do its later shares. One that has ended is left as it is.
    void WantNow(std::uint64_t number);

    /// Drops a job that has not begun, and stops one that has at the next part of its `Share`: its future then holds a
    /// broken promise (`std::future_error`). One that has begun and shares nothing more runs on to its end.
    void Cancel(std::uint64_t number);

    /// Runs `part(0)` to `part(parts - 1)`, on this thread and on the queue's, and returns once all are done. The parts
    /// go in the queue as wanted as the job that calls it, or as wanted now from any other thread; this thread never
    /// waits for a part that has not begun. The first exception of a part is thrown once all that began are done. In
    /// a job that is cancelled, no part begins after `Cancel`, and a broken promise is thrown.
    void Share(int parts, const std::function<void(int)>& part);

private:
    /// A job and the helpers of its shares, which carry its number.
    struct Owner {
        const RasterQueue* queue = nullptr;
        std::uint64_t number = 0;  ///< None for a share from a thread of no job.
        bool now = false;          ///< Guarded by the queue's mutex.
        int running = 0;           ///< A count of threads that work for it. Guarded by the queue's mutex.
        std::atomic<bool> cancelled = false;
    };

    struct Queued {
        std::packaged_task<Texture2D()> task;
        std::shared_ptr<Owner> owner;
        const void* share = nullptr;  ///< The share that a helper works for; none for a job.
    };

    void Work();
    /// Called with the lock held.
    void StartThreads();
    /// How many of the queued could be taken at once. Called with the lock held.
    std::size_t Takable() const;
    /// Behind the others wanted now if its owner is, and otherwise last. Called with the lock held.
    void Enqueue(Queued queued);
    /// Moves the queued that carry this number to the end of those wanted now. Called with the lock held.
    std::size_t MoveToNow(std::uint64_t number);
    /// Takes out the queued that match, to be destroyed unlocked. Called with the lock held.
    template <class Match>
    std::vector<Queued> TakeOut(Match match);
    /// The running job with that number, if there is one. Called with the lock held.
    Owner* Running(std::uint64_t number) const;

    /// The job that this thread works for, if it is one of a queue's.
    static thread_local std::shared_ptr<Owner> workingFor;

    Limits _limits;
    std::mutex _mutex;
    std::condition_variable _woken;
    std::deque<Queued> _jobs;    ///< Those wanted now, then the others.
    std::uint64_t _added = 0;    ///< A count of the jobs added.
    std::size_t _wantedNow = 0;  ///< A count: how many jobs at the front of `_jobs` a frame wants now.
    std::size_t _idle = 0;       ///< A count of the threads that have no job, or will soon take one.
    unsigned _runningLater = 0;  ///< A count of the threads that work for what may be wanted later.
    std::vector<std::shared_ptr<Owner>> _running;  ///< The jobs begun and not ended.
    bool _stopping = false;
    std::vector<std::thread> _threads;
};

}  // namespace Engine
