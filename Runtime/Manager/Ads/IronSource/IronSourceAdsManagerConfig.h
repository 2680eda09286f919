/*
 * Pairs a read-only interface for IronSource settings with the asset that stores them. The asset
 * fills its private fields through Describe and hands them out through the interface's getters,
 * while its MissingPackageConfig base stands in for the network itself.
 */
#pragma once

#include "Runtime/Manager/Ads/AdsManagerConfig.h"
#include "Runtime/Manager/Common/MissingPackageConfig.h"

namespace Zorvane {

// Lets code read the settings without knowing the asset class, which is internal.
class IIronSourceAdsManagerConfig {
public:
    virtual ~IIronSourceAdsManagerConfig() = default;

    // May be unset, so test it before use.
    virtual std::optional<std::string> AppKey() const = 0;
    virtual bool IsBannerAdEnabled() const = 0;
    virtual bool IsInterstitialAdEnabled() const = 0;
    virtual bool IsRewardedAdEnabled() const = 0;
    virtual bool UseAdaptiveBannerAd() const = 0;
    virtual AdPosition BannerAdPosition() const = 0;
};

namespace Internal {

/// Ads from IronSource, whose package this build lacks.
class ScriptableIronSourceAdsManagerConfig final : public MissingPackageConfig<ScriptableAdsManagerConfig>,
                                                   public IIronSourceAdsManagerConfig {
public:
    static void Describe(Engine::TypeBuilder<ScriptableIronSourceAdsManagerConfig>& type);

    // The stored text goes through ParseAdId at each call and is not returned raw.
    std::optional<std::string> AppKey() const override { return ParseAdId(_appKey); }
    bool IsBannerAdEnabled() const override { return _isBannerAdEnabled; }
    bool IsInterstitialAdEnabled() const override { return _isInterstitialAdEnabled; }
    bool IsRewardedAdEnabled() const override { return _isRewardedAdEnabled; }
    bool UseAdaptiveBannerAd() const override { return _useAdaptiveBannerAd; }
    AdPosition BannerAdPosition() const override { return _bannerAdPosition; }

    ServiceTypes DependentServices() const override;
    std::vector<std::string> MissingPackages() const override;

private:
    std::string _appKey;
    // The formats start disabled, so an asset that sets none of these flags enables no ads.
    bool _isBannerAdEnabled = false;
    bool _isInterstitialAdEnabled = false;
    bool _isRewardedAdEnabled = false;
    bool _useAdaptiveBannerAd = false;
    // Applies when the asset gives no position.
    AdPosition _bannerAdPosition = AdPosition::Top;
};

}  // namespace Internal
}  // namespace Zorvane
