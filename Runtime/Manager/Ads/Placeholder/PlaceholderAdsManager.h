#pragma once

#include "Runtime/Manager/Ads/AdsManagerConfig.h"
#include "Runtime/Manager/Ads/Common/Internal/AdsServices.h"
#include "Runtime/Manager/Ads/Common/Internal/IAdsBridge.h"

namespace Zorvane {

class ICanvasManager;

namespace PlaceholderAdsManager {

/// Builds an ads service over the placeholder network. All but the canvas service may be left out.
struct Builder : Internal::AdsServices {
    std::shared_ptr<IAdsManager> Build() const;

    std::shared_ptr<ICanvasManager> canvasManager;
};

}  // namespace PlaceholderAdsManager

namespace Internal {

/// A network of our own, which needs no SDK: it draws every format with the UI, always fills and never pays.
class PlaceholderAdsBridge final : public IAdsBridge {
public:
    PlaceholderAdsBridge(std::shared_ptr<ICanvasManager> canvasManager, std::shared_ptr<ILogManager> logManager)
        : _canvasManager(std::move(canvasManager)), _logManager(std::move(logManager)) {}

    Engine::Task<bool> Initialize(std::weak_ptr<IAdListener>, bool) override { return Engine::FromResult(true); }
    Engine::Task<> OpenInspector() override { return {}; }

    std::shared_ptr<IBannerAd> CreateBannerAd() override { return CreateBox(AdFormat::Banner); }
    std::shared_ptr<IBannerAd> CreateCollapsibleAd() override { return CreateBox(AdFormat::Collapsible); }
    std::shared_ptr<IBannerAd> CreateRectAd() override { return CreateBox(AdFormat::Rect); }
    std::shared_ptr<IFullScreenAd> CreateAppOpenAd() override { return CreatePanel(AdFormat::AppOpen); }
    std::shared_ptr<IFullScreenAd> CreateInterstitialAd() override { return CreatePanel(AdFormat::Interstitial); }
    std::shared_ptr<IFullScreenAd> CreateRewardedInterstitialAd() override {
        return CreatePanel(AdFormat::RewardedInterstitial);
    }
    std::shared_ptr<IFullScreenAd> CreateRewardedAd() override { return CreatePanel(AdFormat::Rewarded); }

private:
    std::shared_ptr<IBannerAd> CreateBox(AdFormat format) const;
    std::shared_ptr<IFullScreenAd> CreatePanel(AdFormat format) const;

    std::shared_ptr<ICanvasManager> _canvasManager;
    std::shared_ptr<ILogManager> _logManager;
};

class ScriptablePlaceholderAdsManagerConfig final : public ScriptableAdsManagerConfig {
public:
    ServiceTypes DependentServices() const override;
    std::unique_ptr<IServiceInitializer> CreateInitializer(const Services& services) override;
};

}  // namespace Internal
}  // namespace Zorvane
