/*
 * Separates the trackers from whoever keeps the context and writes events. Each interface pairs
 * calls that set and clear a context with, for levels and full-screen ads, calls that report what
 * happened. Trackers hold their listener by shared pointer, so it lives at least as long as they
 * do.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Runtime/Manager/Analytics/Trackers/ITrackers.h"

namespace Zorvane {
// A declaration is enough, as the level is only passed along by shared pointer.
class ILevel;
}

// What the trackers tell the manager that made them, which keeps the context and writes the events.
namespace Zorvane::Internal {

class IPlayTrackerListener {
public:
    using Reason = IPlayTracker::Reason;
    using Steps = std::vector<std::string>;

    virtual ~IPlayTrackerListener() = default;

    virtual void SetLevel(std::shared_ptr<ILevel> level) = 0;
    // Names no level, so it affects whichever is current.
    virtual void ClearLevel() = 0;
    virtual void TrackPlayStart() = 0;
    virtual void TrackPlayDie(std::optional<Engine::Vector2> position, const Reason& reason) = 0;
    virtual void TrackPlayRevive(const Reason& reason) = 0;
    // `steps` refers to the tracker's own trail; copy it if it is needed after the call.
    virtual void TrackPlayQuit(float duration, const Reason& reason, const Steps& steps) = 0;
    virtual void TrackPlayFail(float duration, const Reason& reason, const Steps& steps) = 0;
    virtual void TrackPlayComplete(float duration, const Reason& reason, const Steps& steps) = 0;
};

class IFullScreenAdTrackListener {
public:
    virtual ~IFullScreenAdTrackListener() = default;

    virtual void SetAd(AdFormat format, const std::optional<std::string>& placement) = 0;
    virtual void ClearAd() = 0;
    virtual void TrackAdBegin() = 0;
    virtual void TrackAdEnd(AdResult result, const std::optional<std::string>& message) = 0;
};

class IStoreTrackListener {
public:
    virtual ~IStoreTrackListener() = default;

    virtual void PushStorePlacement(const std::string& placement) = 0;
    // Takes no placement, so pushes and pops must balance.
    virtual void PopStorePlacement() = 0;
};

class IBannerAdTrackListener {
public:
    virtual ~IBannerAdTrackListener() = default;

    virtual void SetBannerAd(AdFormat format, const std::optional<std::string>& placement) = 0;
    virtual void ClearBannerAd(AdFormat format) = 0;
};

}  // namespace Zorvane::Internal
