#pragma once

#include "Runtime/Manager/Ads/Common/Internal/IAdsBridge.h"

namespace Zorvane::Internal {

/// Stands for a banner that no network serves. It remembers its settings, and raises no events.
class NullBannerAd final : public ObserverManager<AdObserver, IBannerAd> {
public:
    bool IsVisible() const override { return _isVisible; }
    void SetVisible(bool visible) override { _isVisible = visible; }
    AdPosition RelativePosition() const override { return _relativePosition; }
    void SetRelativePosition(AdPosition position) override { _relativePosition = position; }
    Engine::Vector2 Position() const override { return _position; }
    void SetPosition(Engine::Vector2 position) override { _position = position; }
    Engine::Vector2 Anchor() const override { return _anchor; }
    void SetAnchor(Engine::Vector2 anchor) override { _anchor = anchor; }
    Engine::Vector2 Size() const override { return Engine::Vector2(0); }
    std::optional<std::string> Placement() const override { return _placement; }
    void SetPlacement(std::optional<std::string> placement) override { _placement = std::move(placement); }

    bool IsLoaded() const override { return false; }
    void Initialize() override {}
    Engine::Task<bool> Load() override { return Engine::FromResult(false); }
    void Dispose() override {}

private:
    bool _isVisible = false;
    AdPosition _relativePosition = AdPosition::Top;
    Engine::Vector2 _position{0};  ///< Screen pixels, y up.
    Engine::Vector2 _anchor{0};    ///< A share of the ad's size on each axis, 0 to 1.
    std::optional<std::string> _placement;
};

/// Stands for a full-screen ad that no network serves. A load fails, and a show gives a fixed answer, after a second.
class NullFullScreenAd final : public ObserverManager<AdObserver, IFullScreenAd> {
public:
    explicit NullFullScreenAd(AdShowResult answer = AdShowResult::NoAds(AdResult::NotConfigured))
        : _answer(std::move(answer)) {}

    bool IsLoaded() const override { return false; }
    void Initialize() override {}
    Engine::Task<bool> Load() override;
    Engine::Task<AdShowResult> Show(std::string placement) override;
    void Dispose() override {}

private:
    AdShowResult _answer;
};

/// A network with nothing but null ads.
class NullAdsBridge final : public IAdsBridge {
public:
    explicit NullAdsBridge(AdShowResult answer) : _answer(std::move(answer)) {}

    Engine::Task<bool> Initialize(std::weak_ptr<IAdListener>, bool) override { return Engine::FromResult(true); }
    Engine::Task<> OpenInspector() override { return {}; }

    std::shared_ptr<IBannerAd> CreateBannerAd() override { return std::make_shared<NullBannerAd>(); }
    std::shared_ptr<IBannerAd> CreateCollapsibleAd() override { return CreateBannerAd(); }
    std::shared_ptr<IBannerAd> CreateRectAd() override { return CreateBannerAd(); }
    std::shared_ptr<IFullScreenAd> CreateAppOpenAd() override { return CreateFullScreenAd(); }
    std::shared_ptr<IFullScreenAd> CreateInterstitialAd() override { return CreateFullScreenAd(); }
    std::shared_ptr<IFullScreenAd> CreateRewardedInterstitialAd() override { return CreateFullScreenAd(); }
    std::shared_ptr<IFullScreenAd> CreateRewardedAd() override { return CreateFullScreenAd(); }

private:
    std::shared_ptr<IFullScreenAd> CreateFullScreenAd() const { return std::make_shared<NullFullScreenAd>(_answer); }

    AdShowResult _answer;
};

}  // namespace Zorvane::Internal
