#pragma once

#include "Engine/Core/Ref.h"
#include "Runtime/Manager/Ads/Common/Internal/IAdsBridge.h"

namespace Zorvane {

class ICanvasManager;

namespace Internal {

class PlaceholderBannerAdView;

/// A box on the persistent canvas, from `Initialize` on. It counts as loaded a second later.
class PlaceholderBannerAdBridge final : public IBannerAdBridge,
                                        public std::enable_shared_from_this<PlaceholderBannerAdBridge> {
public:
    PlaceholderBannerAdBridge(std::shared_ptr<ICanvasManager> canvasManager, AdFormat format)
        : _canvasManager(std::move(canvasManager)), _format(format) {}

    void Initialize(LoadCallback loadCallback) override;
    bool IsLoaded() const override { return _isLoaded; }
    Engine::Vector2 Position() const override { return Engine::Vector2(0); }
    Engine::Vector2 Size() const override;
    Engine::Task<Result<>> Load() override { return Engine::FromResult(Result<>::Ok()); }
    void SetVisible(bool visible) override;
    void SetPosition(AdPosition position) override;
    void SetPosition(Engine::Vector2 position) override;
    void SetPlacement(const std::string&) override {}
    void Dispose() override;

private:
    Engine::Task<> PretendToLoad(LoadCallback loadCallback);
    float PixelsPerUnit() const;
    void Hang(Engine::Vector2 anchor, Engine::Vector2 offset);

    std::shared_ptr<ICanvasManager> _canvasManager;
    AdFormat _format;
    Engine::Ref<PlaceholderBannerAdView> _view;
    bool _isLoaded = false;
};

/// A panel on the persistent canvas for each show, which stays until the player closes it.
class PlaceholderFullScreenAdBridge final : public IFullScreenAdBridge,
                                            public std::enable_shared_from_this<PlaceholderFullScreenAdBridge> {
public:
    PlaceholderFullScreenAdBridge(std::shared_ptr<ICanvasManager> canvasManager, AdFormat format)
        : _canvasManager(std::move(canvasManager)), _format(format) {}

    void Initialize(std::function<void()> displayCallback) override { _displayCallback = std::move(displayCallback); }

    /// For good, after the first load.
    bool IsLoaded() const override { return _isLoaded; }

    Engine::Task<Result<>> Load() override;
    Engine::Task<AdShowResult> Show(std::string placement) override;
    void Dispose() override {}

private:
    /// Answers, at the close, whether the reward button was pressed.
    Engine::Task<bool> OpenPanel();

    std::shared_ptr<ICanvasManager> _canvasManager;
    AdFormat _format;
    std::function<void()> _displayCallback;
    bool _isLoaded = false;
};

}  // namespace Internal
}  // namespace Zorvane
