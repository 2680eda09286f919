#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "Engine/Render/Texture2D.h"

namespace Engine {

/// A few threads that rasterise pictures, started when first needed: the application's one queue is
/// `Shared<RasterQueue>()`. What is wanted now goes before what may be wanted later, and otherwise what is asked for
/// first is done first. Dropping a future does not wait for its picture.
///
/// What may be wanted later is left to threads of their own that yield to the rest of the process, which includes a
/// software rasteriser's threads drawing the frame.
class RasterQueue {
public:
    RasterQueue() = default;
    RasterQueue(const RasterQueue&) = delete;
    /// Drops what has not begun, and waits for what has.
    ~RasterQueue();

    /// When a job's picture is wanted.
    enum When { Now, Later };

    struct Job {
        std::future<Texture2D> picture;
        std::uint64_t number = 0;  ///< Names the job to `WantNow`.
    };

    Job Add(std::function<Texture2D()> job, When when = Now);

    /// A job added for later that is now wanted goes after those already wanted now, and no longer waits for the
    /// threads that yield. One that has begun, or has ended, is left as it is.
    void WantNow(std::uint64_t number);

    /// Drops a job that has not begun; its future then holds a broken promise. One that has begun runs on.
    void Cancel(std::uint64_t number);

    /// Runs `part(0)` to `part(parts - 1)`, on this thread and on the queue's, and returns once all are done. The parts
    /// go in the queue as wanted as the job that calls it, or as wanted now from any other thread; this thread never
    /// waits for a part that has not begun. The first exception of a part is thrown once all are done.
    void Share(int parts, const std::function<void(int)>& part);

private:
    struct Queued {
        std::packaged_task<Texture2D()> task;
        std::uint64_t number;  ///< As in `Job`.
    };

    void Work(bool later);
    /// Called with the lock held.
    void StartThreads();

    std::mutex _mutex;
    std::condition_variable _woken;       ///< Wakes a thread for what is wanted now.
    std::condition_variable _laterWoken;  ///< Wakes a thread for what may be wanted later.
    std::deque<Queued> _jobs;             ///< Those wanted now, then the others.
    std::uint64_t _added = 0;             ///< A count of the jobs added.
    std::size_t _wantedNow = 0;           ///< A count: how many jobs at the front of `_jobs` a frame wants now.
    bool _stopping = false;
    std::vector<std::thread> _threads;       ///< For what is wanted now.
    std::vector<std::thread> _laterThreads;  ///< For the rest, once nothing is wanted now.
};

}  // namespace Engine
