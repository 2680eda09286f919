/*
 * Declares the shared bridge for full-screen MAX ads and one subclass per format. The base holds a
 * table of SDK function pointers and calls through it, so a subclass is just a constructor that
 * picks its table. Whether an ad is ready is asked from the SDK rather than kept here.
 */
#pragma once

#include "Platform/Ads/MaxSdk.h"
#include "Runtime/Manager/Ads/AppLovin/AmazonAdLoaders.h"
#include "Runtime/Manager/Ads/Common/Internal/SdkFullScreenAdBridge.h"

namespace Zorvane::Internal {

/// Loads and shows one full-screen unit. The SDK keeps the loaded ad.
class AppLovinFullScreenAdBridge : public SdkFullScreenAdBridge {
public:
    Platform::AppLovin::AdEvents& Events() const { return _sdk.events(); }

    void Initialize(std::function<void()> displayCallback) override;
    // Asked afresh each time, so the answer can change between two calls with no action here;
    // check it right before Show.
    bool IsLoaded() const override { return _sdk.isReady(_id); }
    Engine::Task<Result<>> Load() override;
    Engine::Task<AdShowResult> Show(std::string placement) override;
    void Dispose() override;

protected:
    /// The SDK has a set of these for each format.
    struct SdkCalls {
        // The subclasses fill these by position, so a new or moved entry must be matched in all
        // four constructors.
        Platform::AppLovin::AdEvents& (*events)();
        void (*load)(const std::string& id);
        bool (*isReady)(const std::string& id);
        void (*show)(const std::string& id, const Platform::AppLovin::MaxSdk::Placement&);
    };

    /// `amazonAdLoader` is null for a format without pre-bids.
    AppLovinFullScreenAdBridge(std::string id, SdkCalls sdk, std::optional<float> rewardWaitingDuration,
                               std::shared_ptr<IAmazonAdLoader> amazonAdLoader);

private:
    std::string _id;
    SdkCalls _sdk;
    std::shared_ptr<IAmazonAdLoader> _amazonAdLoader;
};

class AppLovinAppOpenAdBridge final : public AppLovinFullScreenAdBridge {
public:
    explicit AppLovinAppOpenAdBridge(std::string id);
};

class AppLovinInterstitialAdBridge final : public AppLovinFullScreenAdBridge {
public:
    // Left out, the loader is a NullAmazonAdLoader, which Load still awaits; an explicit null
    // skips that step.
    explicit AppLovinInterstitialAdBridge(
        std::string id, std::shared_ptr<IAmazonAdLoader> amazonAdLoader = std::make_shared<NullAmazonAdLoader>());
};

class AppLovinRewardedInterstitialAdBridge final : public AppLovinFullScreenAdBridge {
public:
    explicit AppLovinRewardedInterstitialAdBridge(std::string id);
};

class AppLovinRewardedAdBridge final : public AppLovinFullScreenAdBridge {
public:
    explicit AppLovinRewardedAdBridge(
        std::string id, std::shared_ptr<IAmazonAdLoader> amazonAdLoader = std::make_shared<NullAmazonAdLoader>());
};

}  // namespace Zorvane::Internal
