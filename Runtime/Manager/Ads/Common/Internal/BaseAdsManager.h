/*
 * Keeps one ad per format and turns calls by format into calls on that ad. Create it through
 * `shared_ptr`, because the bridge receives a weak pointer to it as its listener. Observers may be
 * added before `Initialize`, which must run before any ad can load.
 */
#pragma once

#include <map>

#include "Runtime/Manager/Ads/Common/Internal/AdsServices.h"
#include "Runtime/Manager/Ads/Common/Internal/IAdsBridge.h"
#include "Runtime/Manager/Ads/IAdsManager.h"

namespace Zorvane::Internal {

/// The ads service over one bridge. It owns an ad of each format, and tells observers and analytics what they do.
class BaseAdsManager final : public ObserverManager<AdsManagerObserver, IAdsManager>,
                             public IAdListener,
                             public std::enable_shared_from_this<BaseAdsManager> {
public:
    static void Describe(Engine::TypeBuilder<BaseAdsManager>& type);

    /// Throws when one of the services is missing.
    BaseAdsManager(std::shared_ptr<IAdsBridge> bridge, AdsServices services);
    ~BaseAdsManager() override;

    Engine::Task<> Initialize(float timeOut, std::function<void(bool)> callback) override;
    Engine::Task<> OpenInspector() override;
    void DisableAds() override;
    bool IsAdLoaded(AdFormat format) const override;
    bool IsAdVisible(AdFormat format) const override;
    Engine::Vector2 GetAdSize(AdFormat format) const override;
    Engine::Vector2 GetAdPosition(AdFormat format) const override;
    AdPosition GetAdRelativePosition(AdFormat format) const override;
    Engine::Vector2 GetAdAnchor(AdFormat format) const override;
    std::optional<std::string> GetAdPlacement(AdFormat format) const override;
    void SetAdVisible(AdFormat format, bool visible) override;
    void SetAdPosition(AdFormat format, AdPosition position) override;
    void SetAdPosition(AdFormat format, Engine::Vector2 position) override;
    void SetAdAnchor(AdFormat format, Engine::Vector2 anchor) override;
    void SetAdPlacement(AdFormat format, std::optional<std::string> placement) override;
    Engine::Task<AdShowResult> ShowFullScreenAd(AdFormat format, std::string placement) override;
    void Dispose() override;

    void OnAdPaid(const AdRevenue& revenue, const std::string& country, const AnalyticsParameters& parameters) override;

private:
    // Called only while constructing, once for each format.
    void Adopt(AdFormat format, std::shared_ptr<IAd> ad);
    // Throws for a format that is no banner. The reference stays valid as long as the manager,
    // even after `Dispose`.
    IBannerAd& GetBannerAd(AdFormat format) const;
    Engine::Task<> Start(float timeOut, std::function<void(bool)> callback);
    // False means that the network was not ready or that its start threw.
    Engine::Task<bool> StartBridge();
    // Expects a full-screen format, which `ShowFullScreenAd` has checked, and does not check
    // again.
    Engine::Task<AdShowResult> ShowMuted(AdFormat format, std::string placement);

    std::shared_ptr<IAdsBridge> _bridge;
    AdsServices _services;
    // Holds the subscriptions to all the ads in `_ads`.
    ObserverHandle _handle;
    std::map<AdFormat, std::shared_ptr<IAd>> _ads;
    // Empty until the first `Initialize`, then kept for good, so start-up runs once.
    std::optional<Engine::Task<>> _initializer;
    // Goes from false to true at most once.
    bool _isDisabled = false;
    // Read by `StartBridge` after its wait, and makes a second `Dispose` harmless.
    bool _isDisposed = false;
};

}  // namespace Zorvane::Internal
