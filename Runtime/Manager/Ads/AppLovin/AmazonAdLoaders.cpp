/*
 * Fetches a bid before an AppLovin unit's first load and hands the answer to the SDK as a local
 * extra parameter of that unit.
 */
#include "Runtime/Manager/Ads/AppLovin/AmazonAdLoaders.h"

#include "Platform/Ads/MaxSdk.h"

using namespace Platform::AppLovin;

namespace Zorvane::Internal {

Engine::Task<IAmazonAdLoader::Bid> AppLovinAmazonAdLoader::Load() {
    // The flag is cleared before the wait, so a second call gets an empty, successful bid at once,
    // even while the first is pending or after it failed.
    if (!std::exchange(_isFirstLoad, false)) {
        co_return Bid();
    }
    const Bid bid = co_await _loader->Load();
    // Set before returning, so the parameter is in place when the caller goes on to load the ad.
    _setParameter(_id, bid.success ? "amazon_ad_response" : "amazon_ad_error", bid.response);
    co_return bid;
}

// This and the rewarded loader differ only in the SDK function that receives the bid.
AppLovinInterstitialAmazonAdLoader::AppLovinInterstitialAmazonAdLoader(std::string id,
                                                                       std::shared_ptr<IAmazonAdLoader> loader)
    : AppLovinAmazonAdLoader(std::move(id), std::move(loader), MaxSdk::SetInterstitialLocalExtraParameter) {}

AppLovinRewardedAmazonAdLoader::AppLovinRewardedAmazonAdLoader(std::string id, std::shared_ptr<IAmazonAdLoader> loader)
    : AppLovinAmazonAdLoader(std::move(id), std::move(loader), MaxSdk::SetRewardedAdLocalExtraParameter) {}

}  // namespace Zorvane::Internal
