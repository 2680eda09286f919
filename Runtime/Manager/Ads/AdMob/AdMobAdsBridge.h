/*
 * Declares the object between the common ads manager and the AdMob SDK. It is called from two
 * sides: the manager initializes it and asks it for ads, and those ads report their payments to it
 * through IAdMobAdsListener. Only the settings and the log are needed to create an ad; the
 * listener matters for payments alone.
 */
#pragma once

#include "Runtime/Manager/Ads/AdMob/AdMobAdsManager.h"
#include "Runtime/Manager/Ads/AdMob/AdMobUnit.h"
#include "Runtime/Manager/Ads/Common/Internal/IAdsBridge.h"

namespace Zorvane::Internal {

// Must be owned by a shared_ptr. The ads get weak_from_this(), which would be empty otherwise, and
// their payments would reach nobody.
class AdMobAdsBridge final : public IAdsBridge,
                             public IAdMobAdsListener,
                             public std::enable_shared_from_this<AdMobAdsBridge> {
public:
    AdMobAdsBridge(std::shared_ptr<ILogManager> logManager, AdMobSettings settings,
                   std::vector<std::string> testDeviceIds = {});

    /// Answers true whatever the SDK reports, since that serves ads even when some of its sources have not started.
    Engine::Task<bool> Initialize(std::weak_ptr<IAdListener> listener, bool isGdprConsent) override;
    Engine::Task<> OpenInspector() override;

    std::shared_ptr<IBannerAd> CreateBannerAd() override;
    std::shared_ptr<IBannerAd> CreateCollapsibleAd() override;
    std::shared_ptr<IBannerAd> CreateRectAd() override;
    std::shared_ptr<IFullScreenAd> CreateAppOpenAd() override;
    std::shared_ptr<IFullScreenAd> CreateInterstitialAd() override;
    std::shared_ptr<IFullScreenAd> CreateRewardedInterstitialAd() override;
    std::shared_ptr<IFullScreenAd> CreateRewardedAd() override;

    void OnAdPaid(const Platform::AdMob::AdValue& value, AdFormat adFormat, const std::string& adUnit,
                  const std::string& adSourceName) override;

private:
    std::shared_ptr<IBannerAd> CreateView(const AdUnits::Id& id, AdFormat format, bool isAdaptive,
                                          std::optional<int> adaptiveWidth = {});

    // Defined in the .cpp file, so it can be used only there.
    template <class Bridge>
    std::shared_ptr<IFullScreenAd> CreateFullScreenAd(const AdUnits::Id& id);

    std::shared_ptr<ILogManager> _logManager;
    AdMobSettings _settings;
    std::vector<std::string> _testDeviceIds;
    std::weak_ptr<IAdListener> _listener;  ///< Empty until the SDK has started.
};

}  // namespace Zorvane::Internal
