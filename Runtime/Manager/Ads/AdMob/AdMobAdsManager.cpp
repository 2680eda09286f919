/*
 * Turns AdMob settings into a working ads service. Build puts a new bridge into a BaseAdsManager
 * together with the builder's services; CreateInitializer fills such a builder from the asset and
 * the service list, then wraps the result. CreateBridge stops earlier and gives the bridge alone.
 */
#include "Runtime/Manager/Ads/AdMob/AdMobAdsManager.h"

#include "Engine/Content/Codec.h"
#include "Runtime/Manager/Ads/AdMob/AdMobAdsBridge.h"
#include "Runtime/Manager/Ads/Common/Internal/BaseAdsManager.h"

namespace Zorvane {

using namespace Internal;

std::shared_ptr<IAdsManager> AdMobAdsManager::Builder::Build() const {
    return std::make_shared<BaseAdsManager>(std::make_shared<AdMobAdsBridge>(CreateAdsLog(), settings, testDeviceIds),
                                            *this);
}

void ScriptableAdMobAdsManagerConfig::Describe(Engine::TypeBuilder<ScriptableAdMobAdsManagerConfig>& type) {
    type.Base<ScriptableNetworkAdsManagerConfig, IAdMobAdsManagerConfig>().Field(
        "_collapsibleAdId", &ScriptableAdMobAdsManagerConfig::_collapsibleAdId);
}

std::unique_ptr<IServiceInitializer> ScriptableAdMobAdsManagerConfig::CreateInitializer(const Services& services) {
    AdMobAdsManager::Builder builder(*this);
    // Has to come before Build, which passes the builder on as the source of the services.
    builder.Take(services);
    return InitializerOf(builder.Build());
}

std::shared_ptr<IAdsBridge> ScriptableAdMobAdsManagerConfig::CreateBridge(std::shared_ptr<ILogManager> log,
                                                                          const Services& /*services*/) const {
    return std::make_shared<AdMobAdsBridge>(std::move(log), Settings());
}

}  // namespace Zorvane
