#pragma once

#include "Runtime/Manager/Ads/Common/Internal/IAdsBridge.h"
#include "Runtime/Manager/Log/ILogManager.h"

namespace Zorvane::Internal {

/// Holds the game's settings for a banner, and passes them to the network's side as soon as that can take them.
class BaseBannerAd final : public ObserverManager<AdObserver, IBannerAd> {
public:
    BaseBannerAd(std::shared_ptr<ILogManager> logManager, std::shared_ptr<IBannerAdBridge> bridge);

    bool IsVisible() const override { return _isVisible; }
    void SetVisible(bool visible) override;
    AdPosition RelativePosition() const override { return _relativePosition.value_or(AdPosition::Bottom); }
    void SetRelativePosition(AdPosition position) override;
    Engine::Vector2 Position() const override;
    void SetPosition(Engine::Vector2 position) override;
    Engine::Vector2 Anchor() const override { return _anchor.value_or(Engine::Vector2(0)); }
    void SetAnchor(Engine::Vector2 anchor) override;
    Engine::Vector2 Size() const override { return _bridge->Size(); }
    std::optional<std::string> Placement() const override { return _placement; }
    void SetPlacement(std::optional<std::string> placement) override;

    bool IsLoaded() const override { return _bridge->IsLoaded(); }
    void Initialize() override;
    Engine::Task<bool> Load() override;
    void Dispose() override;

private:
    /// From the ad's top left corner to its anchor, with y down.
    Engine::Vector2 AnchorOffset() const;

    void OnLoadEnded(const Result<>& result);
    void UpdateVisibility();
    void UpdatePosition();

    std::shared_ptr<ILogManager> _logManager;
    std::shared_ptr<IBannerAdBridge> _bridge;
    bool _initialized = false;
    bool _isVisible = false;
    std::optional<AdPosition> _relativePosition;
    std::optional<Engine::Vector2> _position;  ///< Set in absolute placement only.
    std::optional<Engine::Vector2> _anchor;
    std::optional<std::string> _placement;
};

}  // namespace Zorvane::Internal
