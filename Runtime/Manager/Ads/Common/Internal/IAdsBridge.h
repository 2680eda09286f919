#pragma once

#include "Runtime/Core/Result.h"
#include "Runtime/Manager/Ads/Common/Internal/IAd.h"
#include "Runtime/Manager/Ads/Common/Internal/IAdListener.h"

namespace Zorvane::Internal {

/// One ad network.
class IAdsBridge {
public:
    virtual ~IAdsBridge() = default;

    /// Answers whether the network is ready to load. Paid impressions go to `listener` from then on.
    virtual Engine::Task<bool> Initialize(std::weak_ptr<IAdListener> listener, bool isGdprConsent) = 0;

    virtual Engine::Task<> OpenInspector() = 0;

    // Each is called at most once, before `Initialize`. A format that the network does not serve gets a null ad.

    virtual std::shared_ptr<IBannerAd> CreateBannerAd() = 0;
    virtual std::shared_ptr<IBannerAd> CreateCollapsibleAd() = 0;
    virtual std::shared_ptr<IBannerAd> CreateRectAd() = 0;
    virtual std::shared_ptr<IFullScreenAd> CreateAppOpenAd() = 0;
    virtual std::shared_ptr<IFullScreenAd> CreateInterstitialAd() = 0;
    virtual std::shared_ptr<IFullScreenAd> CreateRewardedInterstitialAd() = 0;
    virtual std::shared_ptr<IFullScreenAd> CreateRewardedAd() = 0;
};

/// The network's side of a banner. A position here is that of the top left corner, in screen pixels with y down.
class IBannerAdBridge {
public:
    using LoadCallback = std::function<void(const Result<>&)>;

    virtual ~IBannerAdBridge() = default;

    /// Networks refresh banners by themselves, so `loadCallback` may run many times.
    virtual void Initialize(LoadCallback loadCallback) = 0;

    virtual bool IsLoaded() const = 0;
    virtual Engine::Vector2 Position() const = 0;
    virtual Engine::Vector2 Size() const = 0;
    virtual Engine::Task<Result<>> Load() = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual void SetPosition(AdPosition position) = 0;
    virtual void SetPosition(Engine::Vector2 position) = 0;
    virtual void SetPlacement(const std::string& placement) = 0;
    virtual void Dispose() = 0;
};

/// The network's side of a full-screen ad.
class IFullScreenAdBridge {
public:
    virtual ~IFullScreenAdBridge() = default;

    /// `displayCallback` runs whenever the ad has appeared.
    virtual void Initialize(std::function<void()> displayCallback) = 0;

    virtual bool IsLoaded() const = 0;
    virtual Engine::Task<Result<>> Load() = 0;

    /// Called only while loaded. Answers when the ad has closed or failed.
    virtual Engine::Task<AdShowResult> Show(std::string placement) = 0;

    virtual void Dispose() = 0;
};

}  // namespace Zorvane::Internal
