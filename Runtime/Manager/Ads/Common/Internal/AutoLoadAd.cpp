/*
 * Keeps an ad stocked: initializing starts a load, a failed load is tried again after a growing
 * pause, and a finished full-screen show starts the next load. Callers share one running load
 * through `_loadTask`.
 */
#include "Runtime/Manager/Ads/Common/Internal/AutoLoadAd.h"

#include <algorithm>

#include "Runtime/Core/TaskUtils.h"

using namespace Engine;

namespace Zorvane::Internal {
namespace {

constexpr float FirstRetryDelay = 2;
constexpr float LongestRetryDelay = 64;

}  // namespace

template <class Ad>
void AutoLoadAd<Ad>::Initialize() {
    _ad->Initialize();
    Load();
}

template <class Ad>
Task<bool> AutoLoadAd<Ad>::Load() {
    // A completed task is replaced, so a call after the retries ran out starts over with the first
    // delay.
    if (!_loadTask || _loadTask->IsCompleted()) {
        _loadTask = LoadImpl();
    }
    return *_loadTask;
}

template <class Ad>
Task<bool> AutoLoadAd<Ad>::LoadImpl() {
    float delay = FirstRetryDelay;
    for (int retries = 0; !_isDisposed; ++retries) {
        const bool isLoaded = co_await _ad->Load();
        // With `_maxRetries` 2 there are three loads, with pauses of 2 and 4 seconds between them.
        // `EndlessRetries` is -1, which `retries` never equals as it counts up from 0.
        if (isLoaded || retries == _maxRetries) {
            co_return isLoaded;
        }
        co_await TaskUtils::WaitForSeconds(delay);
        delay = std::min(delay * 2, LongestRetryDelay);
    }
    co_return false;
}

template <class Ad>
void AutoLoadAd<Ad>::Dispose() {
    _isDisposed = true;
    _ad->Dispose();
}

template class AutoLoadAd<IAd>;
template class AutoLoadAd<IBannerAd>;
template class AutoLoadAd<IFullScreenAd>;

Task<AdShowResult> AutoLoadFullScreenAd::Show(std::string placement) {
    const Task<AdShowResult> show = _ad->Show(std::move(placement));
    co_await Outcome(show);
    // Not awaited, so the caller gets its answer without waiting for the next ad.
    Load();
    co_return show.Result();
}

}  // namespace Zorvane::Internal
