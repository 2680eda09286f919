#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Core/Math.h"
#include "Engine/Core/Task.h"
#include "Runtime/Core/ObserverManager.h"
#include "Runtime/Manager/Ads/Common/AdShowResult.h"

namespace Zorvane::Internal {

struct AdObserver {
    std::function<void()> OnLoaded;
    std::function<void(const std::string& message)> OnFailedToLoad;
    std::function<void(bool visible)> OnVisibilityChanged;
    std::function<void()> OnDisplayed;
};

/// The ad of one format, as the ads service sees it. Its flows keep it alive, so own it by `shared_ptr`.
class IAd : public IObserverManager<AdObserver>, public std::enable_shared_from_this<IAd> {
public:
    virtual bool IsLoaded() const = 0;

    /// Called once, when the network's start-up has ended, however it ended. Nothing loads before.
    virtual void Initialize() = 0;

    virtual Engine::Task<bool> Load() = 0;
    virtual void Dispose() = 0;
};

/// Measured as in `IAdsManager`: screen pixels with y up.
class IBannerAd : public IAd {
public:
    virtual bool IsVisible() const = 0;
    virtual void SetVisible(bool visible) = 0;

    /// Whichever of the two positions was set last holds.
    virtual AdPosition RelativePosition() const = 0;
    virtual void SetRelativePosition(AdPosition position) = 0;
    virtual Engine::Vector2 Position() const = 0;
    virtual void SetPosition(Engine::Vector2 position) = 0;

    virtual Engine::Vector2 Anchor() const = 0;
    virtual void SetAnchor(Engine::Vector2 anchor) = 0;
    virtual Engine::Vector2 Size() const = 0;
    virtual std::optional<std::string> Placement() const = 0;
    virtual void SetPlacement(std::optional<std::string> placement) = 0;
};

class IFullScreenAd : public IAd {
public:
    virtual Engine::Task<AdShowResult> Show(std::string placement) = 0;
};

}  // namespace Zorvane::Internal
