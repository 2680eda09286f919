/*
 * Sets a placement on the listener and takes it away again when the tracker is disposed. A
 * full-screen ad does so from its first step, while store and banner trackers do it on
 * construction.
 */
#include "Runtime/Manager/Analytics/Trackers/PlacementTrackers.h"

#include <utility>

namespace Zorvane::Internal {

FullScreenAdTracker::FullScreenAdTracker(std::shared_ptr<IFullScreenAdTrackListener> listener, AdFormat format,
                                         std::optional<std::string> placement)
    : _listener(std::move(listener)), _format(format), _placement(std::move(placement)) {}

void FullScreenAdTracker::Begin() {
    _state = State::Begin;
    // The context is set before the begin is reported, so the listener already knows the ad by
    // then.
    _listener->SetAd(_format, _placement);
    _listener->TrackAdBegin();
}

void FullScreenAdTracker::End(AdResult result, const std::optional<std::string>& message) {
    _state = State::End;
    _listener->TrackAdEnd(result, message);
}

void FullScreenAdTracker::Dispose() {
    // An ad that has not begun has set nothing, so there is nothing to clear.
    if (!std::exchange(_disposed, true) && _state != State::Initialized) {
        _listener->ClearAd();
    }
}

StoreTracker::StoreTracker(std::shared_ptr<IStoreTrackListener> listener, const std::string& placement)
    : _listener(std::move(listener)) {
    // Use the member here: `listener` has been moved from and is empty.
    _listener->PushStorePlacement(placement);
}

void StoreTracker::Dispose() {
    if (!std::exchange(_disposed, true)) {
        _listener->PopStorePlacement();
    }
}

BannerAdTracker::BannerAdTracker(std::shared_ptr<IBannerAdTrackListener> listener, AdFormat format,
                                 const std::optional<std::string>& placement)
    : _listener(std::move(listener)), _format(format) {
    _listener->SetBannerAd(format, placement);
}

void BannerAdTracker::Dispose() {
    if (!std::exchange(_disposed, true)) {
        _listener->ClearBannerAd(_format);
    }
}

}  // namespace Zorvane::Internal
