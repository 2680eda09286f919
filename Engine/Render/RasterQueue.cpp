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
    for (std::thread& thread : _threads) {
        thread.join();
    }
    for (std::thread& thread : _laterThreads) {
        thread.join();
    }
}

std::future<Texture2D> RasterQueue::Add(std::function<Texture2D()> job, bool later) {
    std::packaged_task<Texture2D()> task(std::move(job));
    auto picture = task.get_future();
    {
        const std::scoped_lock lock(_mutex);
        if (later) {
            _jobs.push_back(std::move(task));
        } else {
            _jobs.insert(_jobs.begin() + static_cast<std::ptrdiff_t>(_wantedNow++), std::move(task));
        }
        const auto most = std::clamp(std::thread::hardware_concurrency(), 2u, MostThreads + 1) - 1;
        if (!later && _threads.size() < std::min<std::size_t>(most, _wantedNow)) {
            _threads.emplace_back(&RasterQueue::Work, this, false);
        }
        const std::size_t mostLater = std::min(MostLaterThreads, most);
        if (later && _laterThreads.size() < std::min(mostLater, _jobs.size() - _wantedNow)) {
            _laterThreads.emplace_back(&RasterQueue::Work, this, true);
        }
    }
    _woken.notify_all();
    return picture;
}

void RasterQueue::Work(bool later) {
#ifdef __linux__
    if (later) {
        setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), LaterNiceness);
    }
#endif
    for (;;) {
        std::packaged_task<Texture2D()> job;
        {
            std::unique_lock lock(_mutex);
            // A thread for what is wanted now takes the rest too while there is no thread for it.
            _woken.wait(lock, [&] {
                return _stopping || (later ? _jobs.size() > _wantedNow
                                           : _wantedNow > 0 || (!_jobs.empty() && _laterThreads.empty()));
            });
            if (_stopping) {
                return;
            }
            const auto next = _jobs.begin() + static_cast<std::ptrdiff_t>(later ? _wantedNow : 0);
            job = std::move(*next);
            _jobs.erase(next);
            _wantedNow -= !later && _wantedNow > 0 ? 1 : 0;
        }
        job();  // An exception goes to the future.
    }
}

}  // namespace Engine
