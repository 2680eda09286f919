/*
 * Assembles an ads service whose ads are drawn on the canvas. The config picks the services by
 * position and hands them to the builder, which makes the bridge and the manager over it. For each
 * ad, the bridge wraps a placeholder ad bridge in the common banner or full-screen class, which
 * adds the shared log.
 */
#include "Runtime/Manager/Ads/Placeholder/PlaceholderAdsManager.h"

#include "Runtime/Manager/Ads/Common/Internal/AutoLoadAd.h"
#include "Runtime/Manager/Ads/Common/Internal/BaseAdsManager.h"
#include "Runtime/Manager/Ads/Common/Internal/BaseBannerAd.h"
#include "Runtime/Manager/Ads/Common/Internal/BaseFullScreenAd.h"
#include "Runtime/Manager/Ads/Placeholder/PlaceholderAdBridges.h"
#include "Runtime/Manager/Analytics/IAnalyticsManager.h"
#include "Runtime/Manager/Audio/IAudioManager.h"
#include "Runtime/Manager/Background/IBackgroundManager.h"
#include "Runtime/Manager/Canvas/ICanvasManager.h"
#include "Runtime/Manager/Consent/IConsentManager.h"

namespace Zorvane {

using namespace Internal;

std::shared_ptr<IAdsManager> PlaceholderAdsManager::Builder::Build() const {
    // Every placeholder ad draws on this canvas, so its absence is reported here, at the build,
    // rather than at the first ad.
    if (!canvasManager) {
        throw std::invalid_argument("Missing CanvasManager");
    }
    return std::make_shared<BaseAdsManager>(std::make_shared<PlaceholderAdsBridge>(canvasManager, CreateAdsLog()),
                                            WithDefaults());
}

std::shared_ptr<IBannerAd> PlaceholderAdsBridge::CreateBox(AdFormat format) const {
    return std::make_shared<BaseBannerAd>(_logManager,
                                          std::make_shared<PlaceholderBannerAdBridge>(_canvasManager, format));
}

std::shared_ptr<IFullScreenAd> PlaceholderAdsBridge::CreatePanel(AdFormat format) const {
    const auto bridge = std::make_shared<PlaceholderFullScreenAdBridge>(_canvasManager, format);
    // Full-screen ads are wrapped to load by themselves with endless retries, while CreateBox
    // returns its banners without that wrapper.
    return AdExtensions::AutoLoad(std::make_shared<BaseFullScreenAd>(_logManager, bridge), EndlessRetries);
}

ServiceTypes ScriptablePlaceholderAdsManagerConfig::DependentServices() const {
    // The order is a contract with CreateInitializer, which reads the services by index: 0 is
    // analytics, 1 audio, 2 background, 3 canvas and 4 consent.
    return TypesOf<IAnalyticsManager, IAudioManager, IBackgroundManager, ICanvasManager, IConsentManager>();
}

std::unique_ptr<IServiceInitializer> ScriptablePlaceholderAdsManagerConfig::CreateInitializer(
    const Services& services) {
    PlaceholderAdsManager::Builder builder;
    // Skips index 3, the canvas, which the shared services have no place for and the builder keeps
    // in its own field. A change to the list above must be matched here.
    builder.Take({services.at(0), services.at(1), services.at(2), services.at(4)});
    builder.canvasManager = services.at(3).As<ICanvasManager>();
    return InitializerOf(builder.Build());
}

}  // namespace Zorvane
