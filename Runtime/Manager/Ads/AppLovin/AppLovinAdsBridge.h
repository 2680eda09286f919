#pragma once

#include <map>

#include "Platform/Ads/MaxSdk.h"
#include "Runtime/Manager/Ads/AppLovin/AppLovinAdsManager.h"
#include "Runtime/Manager/Ads/Common/Internal/IAdsBridge.h"

namespace Zorvane::Internal {

/// The SDK raises one set of events for all the units of a format, so only one bridge may serve each format.
class AppLovinAdsBridge final : public IAdsBridge, public std::enable_shared_from_this<AppLovinAdsBridge> {
public:
    AppLovinAdsBridge(std::shared_ptr<ILogManager> logManager, AppLovinSettings settings,
                      std::shared_ptr<IAppLovinInitializer> appLovinInitializer,
                      std::shared_ptr<IIronSourceAdQualityInitializer> ironSourceAdQualityInitializer);

    Engine::Task<bool> Initialize(std::weak_ptr<IAdListener> listener, bool isGdprConsent) override;
    Engine::Task<> OpenInspector() override;

    std::shared_ptr<IBannerAd> CreateBannerAd() override;
    std::shared_ptr<IBannerAd> CreateCollapsibleAd() override;
    std::shared_ptr<IBannerAd> CreateRectAd() override;
    std::shared_ptr<IFullScreenAd> CreateAppOpenAd() override;
    std::shared_ptr<IFullScreenAd> CreateInterstitialAd() override;
    std::shared_ptr<IFullScreenAd> CreateRewardedInterstitialAd() override;
    std::shared_ptr<IFullScreenAd> CreateRewardedAd() override;

private:
    template <class Bridge, class... Options>
    std::shared_ptr<IBannerAd> CreateView(AdFormat format, const AdUnits::Id& id, Options... options);

    template <class Bridge>
    std::shared_ptr<IFullScreenAd> CreateFullScreenAd(AdFormat format, const AdUnits::Id& id);

    std::shared_ptr<ILogManager> _logManager;
    AppLovinSettings _settings;
    std::shared_ptr<IAppLovinInitializer> _appLovinInitializer;
    std::shared_ptr<IIronSourceAdQualityInitializer> _ironSourceAdQualityInitializer;

    /// The formats that this bridge has created, whose revenue is therefore its to report.
    std::map<AdFormat, Platform::AppLovin::AdEvents*> _served;
};

}  // namespace Zorvane::Internal
