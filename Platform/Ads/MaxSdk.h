#pragma once

#include <any>
#include <optional>
#include <string>

#include "Platform/Ads/AdSimulation.h"
#include "Platform/Ads/Event.h"

/// A local stand-in for the AppLovin MAX SDK, with just the calls that the ads bridge and the consent service make.
namespace Platform::AppLovin {

/// Journal: "applovin.log".
class Simulation : public AdSimulation {
public:
    struct Payment {
        double revenue = 0;  ///< US dollars.
        std::string precision;
        std::string networkName;
    };

    static Simulation& Current() { return Engine::Shared<Simulation>(); }

    Simulation() : AdSimulation("applovin.log") {}

    /// What each impression earns; unset for no paid events.
    std::optional<Payment> payment;
    bool isTablet = false;
    bool hasUserConsent = false;
};

struct SdkConfiguration {
    bool IsSuccessfullyInitialized = false;
};

struct ErrorInfo {
    std::string Message;
};

struct AdInfo {
    double Revenue = 0;  ///< US dollars.
    std::string RevenuePrecision;
    std::string NetworkName;
    std::string AdUnitIdentifier;
    std::string AdFormat;
    std::string Placement;
};

/// The cells of a three-by-three grid, row by row.
enum class AdViewPosition {
    TopLeft,
    TopCenter,
    TopRight,
    CenterLeft,
    Centered,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
};

/// In points, from the screen's top left corner.
struct Layout {
    float x = 0;       ///< Points.
    float y = 0;       ///< Points, down.
    float width = 0;   ///< Points.
    float height = 0;  ///< Points.
};

/// The events of all the units of one format. The first argument is the unit's id.
struct AdEvents {
    Event<std::string> OnAdLoadedEvent;
    Event<std::string, ErrorInfo> OnAdLoadFailedEvent;
    Event<std::string> OnAdDisplayedEvent;
    Event<std::string, ErrorInfo> OnAdDisplayFailedEvent;
    Event<std::string> OnAdReceivedRewardEvent;
    Event<std::string> OnAdHiddenEvent;
    Event<std::string, AdInfo> OnAdRevenuePaidEvent;
};

namespace MaxSdkCallbacks {

Event<SdkConfiguration>& OnSdkInitializedEvent();
AdEvents& Banner();
AdEvents& MRec();
AdEvents& AppOpen();
AdEvents& Interstitial();
AdEvents& RewardedInterstitial();
AdEvents& Rewarded();

}  // namespace MaxSdkCallbacks

namespace MaxSdk {

using Placement = std::optional<std::string>;

void InitializeSdk();
bool HasUserConsent();
void ShowMediationDebugger();

// A view starts out hidden, and loads and refreshes by itself. Its x and y are those of its top left corner, in points
// from the safe area's. Calls for a view that does not exist do nothing.

void CreateBanner(const std::string& id, AdViewPosition position);
void SetBannerExtraParameter(const std::string& id, const std::string& name, const std::string& value);
void SetBannerWidth(const std::string& id, float width);
void SetBannerPlacement(const std::string& id, const std::string& placement);
void ShowBanner(const std::string& id);
void HideBanner(const std::string& id);
void UpdateBannerPosition(const std::string& id, AdViewPosition position);
void UpdateBannerPosition(const std::string& id, float x, float y);
Layout GetBannerLayout(const std::string& id);
void DestroyBanner(const std::string& id);

void CreateMRec(const std::string& id, AdViewPosition position);
void SetMRecPlacement(const std::string& id, const std::string& placement);
void ShowMRec(const std::string& id);
void HideMRec(const std::string& id);
void UpdateMRecPosition(const std::string& id, AdViewPosition position);
void UpdateMRecPosition(const std::string& id, float x, float y);
Layout GetMRecLayout(const std::string& id);
void DestroyMRec(const std::string& id);

// A loaded full-screen ad is good for one show.

void LoadAppOpenAd(const std::string& id);
bool IsAppOpenAdReady(const std::string& id);
void ShowAppOpenAd(const std::string& id, const Placement& placement);

void LoadInterstitial(const std::string& id);
bool IsInterstitialReady(const std::string& id);
void ShowInterstitial(const std::string& id, const Placement& placement);
void SetInterstitialLocalExtraParameter(const std::string& id, const std::string& name, const std::any& value);

void LoadRewardedInterstitialAd(const std::string& id);
bool IsRewardedInterstitialAdReady(const std::string& id);
void ShowRewardedInterstitialAd(const std::string& id, const Placement& placement);

void LoadRewardedAd(const std::string& id);
bool IsRewardedAdReady(const std::string& id);
void ShowRewardedAd(const std::string& id, const Placement& placement);
void SetRewardedAdLocalExtraParameter(const std::string& id, const std::string& name, const std::any& value);

}  // namespace MaxSdk

namespace MaxSdkUtils {

/// Pixels per point.
float GetScreenDensity();
bool IsTablet();

/// In points, for a width in points; -1 stands for the screen's width.
float GetAdaptiveBannerHeight(float width);

}  // namespace MaxSdkUtils
}  // namespace Platform::AppLovin
