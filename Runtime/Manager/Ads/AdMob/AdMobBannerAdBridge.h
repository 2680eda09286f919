#pragma once

#include "Runtime/Manager/Ads/AdMob/AdMobUnit.h"
#include "Runtime/Manager/Ads/Common/Internal/IAdsBridge.h"

namespace Zorvane::Internal {

/// The SDK's view for a banner, a collapsible banner or a rectangle.
class AdMobBannerAdBridge final : public IBannerAdBridge, public std::enable_shared_from_this<AdMobBannerAdBridge> {
public:
    /// `adaptiveWidth` is in points, and the screen's when unset.
    AdMobBannerAdBridge(AdMobUnit unit, bool isAdaptive, std::optional<int> adaptiveWidth)
        : _unit(std::move(unit)), _isAdaptive(isAdaptive), _adaptiveWidth(adaptiveWidth) {}

    void Initialize(LoadCallback loadCallback) override;
    bool IsLoaded() const override { return _isLoaded; }

    /// The SDK does not tell where its view is.
    Engine::Vector2 Position() const override { return Engine::Vector2(0); }

    /// Zero until the first load.
    Engine::Vector2 Size() const override { return _size; }

    Engine::Task<Result<>> Load() override;
    void SetVisible(bool visible) override;
    void SetPosition(AdPosition position) override;
    void SetPosition(Engine::Vector2 position) override;
    void SetPlacement(const std::string&) override {}
    void Dispose() override;

private:
    Platform::AdMob::BannerView& View() const;
    Platform::AdMob::AdSize ChooseSize() const;
    void OnLoadEnded(const Result<>& result);

    AdMobUnit _unit;
    bool _isAdaptive;
    std::optional<int> _adaptiveWidth;  ///< Points, as the SDK takes them; unset for the whole screen's width.
    LoadCallback _loadCallback;
    std::unique_ptr<Platform::AdMob::BannerView> _ad;
    Engine::TaskSource<Result<>> _loadTcs;
    bool _isLoaded = false;
    Engine::Vector2 _size{0};  ///< Screen pixels, once loaded.
};

}  // namespace Zorvane::Internal
