/*
 * Builds an ads service over the null bridge, from a builder that carries the answer for every
 * show; the config turns its result and message fields into that answer.
 */
#include "Runtime/Manager/Ads/Null/NullAdsManager.h"

#include "Engine/Content/Codec.h"
#include "Runtime/Manager/Ads/Common/Internal/BaseAdsManager.h"
#include "Runtime/Manager/Ads/Null/NullAds.h"

namespace Zorvane {

using namespace Internal;

std::shared_ptr<IAdsManager> NullAdsManager::Builder::Build() const {
    return std::make_shared<BaseAdsManager>(std::make_shared<NullAdsBridge>(answer), WithDefaults());
}

void ScriptableNullAdsManagerConfig::Describe(Engine::TypeBuilder<ScriptableNullAdsManagerConfig>& type) {
    type.Base<ScriptableAdsManagerConfig, INullAdsManagerConfig>()
        .Field("_result", &ScriptableNullAdsManagerConfig::_result)
        .Field("_message", &ScriptableNullAdsManagerConfig::_message);
}

std::unique_ptr<IServiceInitializer> ScriptableNullAdsManagerConfig::CreateInitializer(const Services& services) {
    // Reads the config's answer once, so a later change to its fields does not reach the built
    // service.
    NullAdsManager::Builder builder(*this);
    builder.Take(services);
    return InitializerOf(builder.Build());
}

}  // namespace Zorvane
