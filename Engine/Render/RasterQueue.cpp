#include "Engine/Render/RasterQueue.h"

#include <algorithm>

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
                return;
            }
            const auto next = _jobs.begin() + static_cast<std::ptrdiff_t>(later ? _wantedNow : 0);
            job = std::move(next->task);
            _jobs.erase(next);
            _wantedNow -= later ? 0 : 1;
        }
        job();  // An exception goes to the future.
    }
}

}  // namespace Engine
