#pragma once

#include <optional>
#include <string>

#include "Engine/Core/Math.h"
#include "Runtime/Manager/Ads/Common/AdEnums.h"

namespace Zorvane {

/// Follows a stretch of activity, and marks the events logged meanwhile with it.
class ITracker {
public:
    virtual ~ITracker() = default;

    /// Ends the marking; dropping the tracker does not. Only the first call counts.
    virtual void Dispose() = 0;
};

/// One attempt at a level, which marks events from `Start` on. Disposing clears whichever level is current, so dispose
/// the old tracker before starting the next.
class IPlayTracker : public ITracker {
public:
    using Reason = std::optional<std::string>;

    /// Adds to the duration that the attempt's end reports.
    virtual void ProcessUpdate(float delta) = 0;
    virtual void Start() = 0;
    virtual void Die(std::optional<Engine::Vector2> position, const Reason& reason) = 0;
    virtual void Revive(const Reason& reason) = 0;
    virtual void Quit(const Reason& reason) = 0;
    virtual void Fail(const Reason& reason) = 0;

    /// Call it before the level records the completion, or a first win is reported as a replay.
    virtual void Complete(const Reason& reason) = 0;

    /// Appends a two-character code to the trail that the attempt's end reports.
    virtual void AddStep(const std::string& step) = 0;
};

/// One show of a full-screen ad, which marks events from `Begin` on.
class IFullScreenAdTracker : public ITracker {
public:
    virtual void Begin() = 0;
    virtual void End(AdResult result, const std::optional<std::string>& message) = 0;
};

/// Marks events with a store placement from its creation on. These nest.
class IStoreTracker : public ITracker {};

class IBannerAdTracker : public ITracker {};

}  // namespace Zorvane
