#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Engine/Core/Math.h"
#include "Engine/Core/Task.h"
#include "Runtime/Core/ObserverManager.h"
#include "Runtime/Manager/Ads/Common/AdShowResult.h"

namespace Zorvane {

struct AdsManagerObserver {
    std::function<void(AdFormat)> OnLoaded;
    std::function<void(AdFormat, const std::string& message)> OnFailedToLoad;
    std::function<void(AdFormat, bool visible)> OnVisibilityChanged;  ///< Banner formats only.
    std::function<void(AdFormat)> OnDisplayed;                        ///< Full-screen formats only.
};

/// One ad of each format, whichever network serves it. `AdsManagerExtensions` has the shorthands that a game calls.
class IAdsManager : public IObserverManager<AdsManagerObserver> {
public:
    /// Completes when the network has started, or `timeOut` game seconds after consent is known; the network then goes
    /// on starting. `callback` hears whether it was ready in time. Only the first call's arguments count.
    virtual Engine::Task<> Initialize(float timeOut, std::function<void(bool)> callback) = 0;

    /// The network's debugging screen.
    virtual Engine::Task<> OpenInspector() = 0;

    /// For the rest of the run, shows only the ads that the player asks for in return for a reward.
    virtual void DisableAds() = 0;

    virtual bool IsAdLoaded(AdFormat format) const = 0;

    // For banner formats only; they may be set before the start-up. Positions and sizes are screen pixels with y up.
    // The anchor is the point of the ad, in fractions of its size from its bottom left, that lies at its position.

    virtual bool IsAdVisible(AdFormat format) const = 0;
    virtual Engine::Vector2 GetAdSize(AdFormat format) const = 0;
    virtual Engine::Vector2 GetAdPosition(AdFormat format) const = 0;
    virtual AdPosition GetAdRelativePosition(AdFormat format) const = 0;
    virtual Engine::Vector2 GetAdAnchor(AdFormat format) const = 0;
    virtual std::optional<std::string> GetAdPlacement(AdFormat format) const = 0;
    virtual void SetAdVisible(AdFormat format, bool visible) = 0;
    virtual void SetAdPosition(AdFormat format, AdPosition position) = 0;
    virtual void SetAdPosition(AdFormat format, Engine::Vector2 position) = 0;
    virtual void SetAdAnchor(AdFormat format, Engine::Vector2 anchor) = 0;
    virtual void SetAdPlacement(AdFormat format, std::optional<std::string> placement) = 0;

    Engine::Vector2 BannerAdAnchor() const { return GetAdAnchor(AdFormat::Banner); }
    Engine::Vector2 RectAdAnchor() const { return GetAdAnchor(AdFormat::Rect); }
    void SetBannerAdAnchor(Engine::Vector2 anchor) { SetAdAnchor(AdFormat::Banner, anchor); }
    void SetRectAdAnchor(Engine::Vector2 anchor) { SetAdAnchor(AdFormat::Rect, anchor); }

    /// Shows the ad with input blocked and the sound muted, and answers when it is gone. Trouble with the network is
    /// an answer, not a failure. `placement` names the occasion, for analytics and the network.
    virtual Engine::Task<AdShowResult> ShowFullScreenAd(AdFormat format, std::string placement) = 0;

    virtual void Dispose() = 0;
};

}  // namespace Zorvane
