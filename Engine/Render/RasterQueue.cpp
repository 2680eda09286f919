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

/// Pictures are seldom needed in the very frame that asks for them, so the workers yield to the threads that draw the
/// frame, which a software rasteriser has too.
constexpr int WorkerNiceness = 10;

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
        const auto wanted = std::clamp(std::thread::hardware_concurrency(), 2u, MostThreads + 1) - 1;
        if (_threads.size() < std::min<std::size_t>(wanted, _jobs.size())) {
            _threads.emplace_back(&RasterQueue::Work, this);
        }
    }
    _woken.notify_one();
    return picture;
}

void RasterQueue::Work() {
#ifdef __linux__
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), WorkerNiceness);
#endif
    for (;;) {
        std::packaged_task<Texture2D()> job;
        {
            std::unique_lock lock(_mutex);
            _woken.wait(lock, [this] { return _stopping || !_jobs.empty(); });
            if (_stopping) {
                return;
            }
            job = std::move(_jobs.front());
            _jobs.pop_front();
            _wantedNow -= _wantedNow > 0 ? 1 : 0;
        }
        job();  // An exception goes to the future.
    }
}

}  // namespace Engine
