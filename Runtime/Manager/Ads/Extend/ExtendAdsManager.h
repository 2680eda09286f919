#pragma once

#include <cstdint>

#include "Runtime/Manager/Ads/IAdsManager.h"

namespace Zorvane {

class IAnalyticsManager;
class IBackgroundManager;
class IDialogManager;
class IPopUpManager;

namespace Internal {

/// Another ads service with better manners: it leaves a pause between app-open and interstitial ads, and tells the
/// player why a rewarded ad brought nothing.
class ExtendAdsManager final : public IAdsManager, public std::enable_shared_from_this<ExtendAdsManager> {
public:
    static void Describe(Engine::TypeBuilder<ExtendAdsManager>& type);

    /// `capDuration` is the pause in seconds of the wall clock, and none when it is 0 or less.
    ExtendAdsManager(std::shared_ptr<IAdsManager> adsManager, std::shared_ptr<IAnalyticsManager> analyticsManager,
                     std::shared_ptr<IBackgroundManager> backgroundManager,
                     std::shared_ptr<IDialogManager> dialogManager, std::shared_ptr<IPopUpManager> popUpManager,
                     float capDuration, bool showPopUp);

    Engine::Task<> Initialize(float timeOut, std::function<void(bool)> callback) override;

    /// False during the pause.
    bool IsAdLoaded(AdFormat format) const override;

    Engine::Task<AdShowResult> ShowFullScreenAd(AdFormat format, std::string placement) override;

    Engine::Task<> OpenInspector() override { return _adsManager->OpenInspector(); }
    void DisableAds() override { _adsManager->DisableAds(); }
    bool IsAdVisible(AdFormat format) const override { return _adsManager->IsAdVisible(format); }
    Engine::Vector2 GetAdSize(AdFormat format) const override { return _adsManager->GetAdSize(format); }
    Engine::Vector2 GetAdPosition(AdFormat format) const override { return _adsManager->GetAdPosition(format); }
    AdPosition GetAdRelativePosition(AdFormat format) const override {
        return _adsManager->GetAdRelativePosition(format);
    }
    Engine::Vector2 GetAdAnchor(AdFormat format) const override { return _adsManager->GetAdAnchor(format); }
    std::optional<std::string> GetAdPlacement(AdFormat format) const override {
        return _adsManager->GetAdPlacement(format);
    }
    void SetAdVisible(AdFormat format, bool visible) override { _adsManager->SetAdVisible(format, visible); }
    void SetAdPosition(AdFormat format, AdPosition position) override { _adsManager->SetAdPosition(format, position); }
    void SetAdPosition(AdFormat format, Engine::Vector2 position) override {
        _adsManager->SetAdPosition(format, position);
    }
    void SetAdAnchor(AdFormat format, Engine::Vector2 anchor) override { _adsManager->SetAdAnchor(format, anchor); }
    void SetAdPlacement(AdFormat format, std::optional<std::string> placement) override {
        _adsManager->SetAdPlacement(format, std::move(placement));
    }
    std::shared_ptr<IObserverHandle> AddObserver(AdsManagerObserver observer) override {
        return _adsManager->AddObserver(std::move(observer));
    }
    void DispatchEvent(const std::function<void(const AdsManagerObserver&)>& dispatcher) override {
        _adsManager->DispatchEvent(dispatcher);
    }
    void Dispose() override { _adsManager->Dispose(); }

private:
    bool IsCapped(AdFormat format) const;
    AdShowResult TrackCapped(AdFormat format, const std::string& placement) const;
    Engine::Task<> Explain(AdShowResult answer);

    std::shared_ptr<IAdsManager> _adsManager;
    std::shared_ptr<IAnalyticsManager> _analyticsManager;
    std::shared_ptr<IBackgroundManager> _backgroundManager;
    std::shared_ptr<IDialogManager> _dialogManager;
    std::shared_ptr<IPopUpManager> _popUpManager;
    float _capDuration;  ///< Wall-clock seconds without another app-open or interstitial ad after one; 0 for none.
    bool _showPopUp;
    std::optional<std::int64_t> _lastFullScreenAd;  ///< When the pause began. Not kept across launches.
};

}  // namespace Internal
}  // namespace Zorvane
