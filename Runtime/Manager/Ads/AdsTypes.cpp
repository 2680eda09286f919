/*
 * Registers the ads module's own types with the engine's type system in a single function. One
 * call takes the banner layer and the placeholder views, the other the scriptable configurations.
 * Both name their types explicitly, so a new view or configuration class is not registered here
 * until it is added to a list.
 */
#include "Runtime/Manager/Ads/AdsTypes.h"

#include "Runtime/Manager/Ads/AdMob/AdMobAdsManager.h"
#include "Runtime/Manager/Ads/AppLovin/AppLovinAdsManager.h"
#include "Runtime/Manager/Ads/AppLovin/AppLovinConsentManager.h"
#include "Runtime/Manager/Ads/BannerAdLayer.h"
#include "Runtime/Manager/Ads/Extend/ExtendAdsManagerConfig.h"
#include "Runtime/Manager/Ads/IronSource/IronSourceAdsManagerConfig.h"
#include "Runtime/Manager/Ads/Multi/MultiAdsManagerConfig.h"
#include "Runtime/Manager/Ads/Null/NullAdsManager.h"
#include "Runtime/Manager/Ads/Placeholder/PlaceholderAdViews.h"
#include "Runtime/Manager/Ads/Placeholder/PlaceholderAdsManager.h"

namespace Zorvane {

void RegisterAdsTypes() {
    using namespace Internal;
    Engine::Type::Register<BannerAdLayer, PlaceholderBannerAdView, PlaceholderFullScreenAdView>();
    // Includes configurations whose package is absent, such as the CrazyGames one, so that they
    // are registered as types too.
    Engine::Type::Register<
        ScriptableNullAdsManagerConfig, ScriptablePlaceholderAdsManagerConfig, ScriptableAdMobAdsManagerConfig,
        ScriptableAppLovinAdsManagerConfig, ScriptableAmazonAdsManagerConfig, ScriptableCrazyGamesAdsManagerConfig,
        ScriptableIronSourceAdsManagerConfig, ScriptableExtendAdsManagerConfig, ScriptableMultiAdsManagerConfig,
        ScriptablePlatformAdsManagerConfig, ScriptableAppLovinConsentManagerConfig>();
}

}  // namespace Zorvane
