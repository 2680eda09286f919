#pragma once

// These are stored and compared by their numbers: add new members at the end.
namespace Zorvane {

/// The formats up to `Rect` are banners; the others fill the screen.
enum class AdFormat { Banner, Collapsible, Rect, AppOpen, Interstitial, RewardedInterstitial, Rewarded };

constexpr bool IsBannerFormat(AdFormat format) {
    return format >= AdFormat::Banner && format <= AdFormat::Rect;
}

constexpr bool IsFullScreenFormat(AdFormat format) {
    return format >= AdFormat::AppOpen && format <= AdFormat::Rewarded;
}

/// The full-screen formats that interrupt the player and give nothing back.
constexpr bool IsUnrewardedFormat(AdFormat format) {
    return format == AdFormat::AppOpen || format == AdFormat::Interstitial;
}

/// How the show of a full-screen ad ended. Only `Completed` earns a reward.
enum class AdResult { NotConfigured, NotInitialized, NotLoaded, Canceled, Completed, Capped, Failed };

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };

/// The mediation network that reports an ad's revenue.
enum class AdNetwork {
    AdColony,
    AdMob,
    AppLovin,
    InMobi,
    IronSource,
    MetaAudienceNetwork,
    Mintegral,
    Pangle,
    PubMatic,
    Smaato,
    Tapjoy,
    EngineVendorAds,
    LiftoffMonetize,
};

enum class AdRevenuePrecision { Precise, Estimated, PublisherProvided };

}  // namespace Zorvane
