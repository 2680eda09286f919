/*
 * Declares three trackers that share one pattern: hold the listener, give it a placement, and use
 * a flag to withdraw that placement at most once. Destruction withdraws nothing, so the owner has
 * to call `Dispose`.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Runtime/Manager/Analytics/Trackers/TrackerListeners.h"

// The trackers that mark events with where an ad or a purchase was offered.
namespace Zorvane::Internal {

class FullScreenAdTracker : public IFullScreenAdTracker {
public:
    FullScreenAdTracker(std::shared_ptr<IFullScreenAdTrackListener> listener, AdFormat format,
                        std::optional<std::string> placement);

    void Begin() override;
    void End(AdResult result, const std::optional<std::string>& message) override;
    void Dispose() override;

private:
    // `Dispose` only asks whether this has left `Initialized`.
    enum class State { Initialized, Begin, End };

    std::shared_ptr<IFullScreenAdTrackListener> _listener;
    AdFormat _format;
    std::optional<std::string> _placement;
    State _state = State::Initialized;
    bool _disposed = false;
};

class StoreTracker : public IStoreTracker {
public:
    StoreTracker(std::shared_ptr<IStoreTrackListener> listener, const std::string& placement);

    void Dispose() override;

private:
    // The placement itself is not kept, since popping names none; nested trackers must therefore
    // be disposed in reverse order of creation.
    std::shared_ptr<IStoreTrackListener> _listener;
    bool _disposed = false;
};

class BannerAdTracker : public IBannerAdTracker {
public:
    BannerAdTracker(std::shared_ptr<IBannerAdTrackListener> listener, AdFormat format,
                    const std::optional<std::string>& placement);

    void Dispose() override;

private:
    std::shared_ptr<IBannerAdTrackListener> _listener;
    // Kept because a banner is cleared by its format.
    AdFormat _format;
    bool _disposed = false;
};

}  // namespace Zorvane::Internal
