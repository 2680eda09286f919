#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Ads/AdSimulation.h"
#include "Platform/Ads/Event.h"

/// A local stand-in for the AdMob SDK, with just the calls that the ads bridge makes.
namespace Platform::AdMob {

struct AdValue {
    enum class PrecisionType { Unknown, Estimated, PublisherProvided, Precise };

    std::int64_t Value = 0;  ///< Millionths of the currency's unit.
    PrecisionType Precision = PrecisionType::Unknown;
    std::string CurrencyCode;
};

/// Journal: "admob.log".
class Simulation : public AdSimulation {
public:
    static Simulation& Current() { return Engine::Shared<Simulation>(); }

    Simulation() : AdSimulation("admob.log") {}

    /// What each impression earns; unset for no paid events.
    std::optional<AdValue> payment;
    std::optional<std::string> adSourceName;
    bool adsExpired = false;  ///< Loaded full-screen ads can no longer be shown.
};

class AdError {
public:
    explicit AdError(std::string message) : _message(std::move(message)) {}

    const std::string& GetMessage() const { return _message; }

private:
    std::string _message;
};

struct AdapterResponseInfo {
    std::string AdSourceName;
};

class ResponseInfo {
public:
    explicit ResponseInfo(std::optional<AdapterResponseInfo> adapter) : _adapter(std::move(adapter)) {}

    const std::optional<AdapterResponseInfo>& GetLoadedAdapterResponseInfo() const { return _adapter; }

private:
    std::optional<AdapterResponseInfo> _adapter;
};

struct AdRequest {
    std::map<std::string, std::string> Extras;
};

struct RequestConfiguration {
    std::vector<std::string> TestDeviceIds;
};

/// In points.
struct AdSize {
    static constexpr int FullWidth = -1;
    static const AdSize Banner;
    static const AdSize MediumRectangle;

    static AdSize GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(int width);

    int width;   ///< Points; `FullWidth` is the screen's.
    int height;  ///< Points.
};

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

namespace MobileAds {

void SetRaiseAdEventsOnMainThread(bool enabled);
void Initialize(std::function<void(bool isReady)> callback);
void SetRequestConfiguration(const RequestConfiguration& configuration);
void OpenAdInspector(std::function<void(const std::optional<AdError>&)> onClosed);

namespace Utils {

/// Pixels per point.
float GetDeviceScale();

}  // namespace Utils
}  // namespace MobileAds

/// What banners and full-screen ads have in common.
class Ad {
public:
    Ad(const Ad&) = delete;

    /// Unset until an ad has loaded.
    const std::optional<ResponseInfo>& GetResponseInfo() const { return _responseInfo; }

    Event<AdValue> OnAdPaid;

protected:
    explicit Ad(std::string id) : _id(std::move(id)) {}
    ~Ad() = default;

    const std::string& Id() const { return _id; }
    void NoteLoaded();
    void NoteImpression() const;

private:
    std::string _id;
    std::optional<ResponseInfo> _responseInfo;
};

/// It starts out visible.
class BannerView : public Ad {
public:
    BannerView(std::string id, AdSize size, AdPosition position);

    void LoadAd(const AdRequest& request);
    void Show();
    void Hide();
    void SetPosition(AdPosition position);
    void SetPosition(int x, int y);  ///< Its top left corner, in points from the screen's.
    float GetWidthInPixels() const;
    float GetHeightInPixels() const;
    void Destroy();

    Event<> OnBannerAdLoaded;
    Event<AdError> OnBannerAdLoadFailed;

private:
    SimulatedBanner& Banner() const;
    void OnLoad(const std::optional<std::string>& error);

    AdSize _size;
    std::shared_ptr<SimulatedBanner> _banner;  ///< Null once destroyed.
};

/// A loaded ad, good for one show.
class FullScreenAd : public Ad, public std::enable_shared_from_this<FullScreenAd> {
public:
    using LoadCallback = std::function<void(const std::shared_ptr<FullScreenAd>&, const std::optional<AdError>&)>;

    explicit FullScreenAd(std::string id);

    bool CanShowAd() const;
    void Show(std::function<void()> onRewarded = {});
    void Destroy();

    Event<> OnAdFullScreenContentOpened;
    Event<> OnAdFullScreenContentClosed;
    Event<AdError> OnAdFullScreenContentFailed;

private:
    bool _spent = false;
};

namespace AppOpenAd {
void Load(const std::string& id, const AdRequest& request, FullScreenAd::LoadCallback callback);
}
namespace InterstitialAd {
void Load(const std::string& id, const AdRequest& request, FullScreenAd::LoadCallback callback);
}
namespace RewardedInterstitialAd {
void Load(const std::string& id, const AdRequest& request, FullScreenAd::LoadCallback callback);
}
namespace RewardedAd {
void Load(const std::string& id, const AdRequest& request, FullScreenAd::LoadCallback callback);
}

}  // namespace Platform::AdMob
