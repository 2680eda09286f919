#pragma once

#include "Runtime/Manager/Ads/Common/Internal/IAd.h"

namespace Zorvane::Internal {

/// The `maxRetries` of an ad that never gives up.
inline constexpr int EndlessRetries = -1;

/// Loads another ad as soon as it is initialized, and retries after 2, 4, 8 and so on up to 64 game seconds.
/// `Ad` is the interface that both have.
template <class Ad = IAd>
class AutoLoadAd : public Ad {
public:
    AutoLoadAd(std::shared_ptr<Ad> ad, int maxRetries) : _ad(std::move(ad)), _maxRetries(maxRetries) {}

    bool IsLoaded() const override { return _ad->IsLoaded(); }
    void Initialize() override;

    /// Joins the load that is running, if one is. Answers how the last attempt went.
    Engine::Task<bool> Load() override;

    void Dispose() override;

    std::shared_ptr<IObserverHandle> AddObserver(AdObserver observer) override {
        return _ad->AddObserver(std::move(observer));
    }
    void DispatchEvent(const std::function<void(const AdObserver&)>& dispatcher) override {
        _ad->DispatchEvent(dispatcher);
    }

protected:
    const std::shared_ptr<Ad> _ad;

private:
    Engine::Task<bool> LoadImpl();

    int _maxRetries;  ///< A count of loads tried again after the first fails.
    std::optional<Engine::Task<bool>> _loadTask;
    bool _isDisposed = false;
};

extern template class AutoLoadAd<IAd>;
extern template class AutoLoadAd<IBannerAd>;
extern template class AutoLoadAd<IFullScreenAd>;

class AutoLoadBannerAd final : public AutoLoadAd<IBannerAd> {
public:
    using AutoLoadAd::AutoLoadAd;

    bool IsVisible() const override { return _ad->IsVisible(); }
    void SetVisible(bool visible) override { _ad->SetVisible(visible); }
    AdPosition RelativePosition() const override { return _ad->RelativePosition(); }
    void SetRelativePosition(AdPosition position) override { _ad->SetRelativePosition(position); }
    Engine::Vector2 Position() const override { return _ad->Position(); }
    void SetPosition(Engine::Vector2 position) override { _ad->SetPosition(position); }
    Engine::Vector2 Anchor() const override { return _ad->Anchor(); }
    void SetAnchor(Engine::Vector2 anchor) override { _ad->SetAnchor(anchor); }
    Engine::Vector2 Size() const override { return _ad->Size(); }
    std::optional<std::string> Placement() const override { return _ad->Placement(); }
    void SetPlacement(std::optional<std::string> placement) override { _ad->SetPlacement(std::move(placement)); }
};

/// Also loads again after every show, however that ended.
class AutoLoadFullScreenAd final : public AutoLoadAd<IFullScreenAd> {
public:
    using AutoLoadAd::AutoLoadAd;

    Engine::Task<AdShowResult> Show(std::string placement) override;
};

namespace AdExtensions {

/// Wraps an ad in the loader that fits its kind. `maxRetries` counts the attempts after the first.
template <std::derived_from<IAd> Ad>
auto AutoLoad(std::shared_ptr<Ad> ad, int maxRetries) {
    if constexpr (std::derived_from<Ad, IBannerAd>) {
        return std::make_shared<AutoLoadBannerAd>(std::move(ad), maxRetries);
    } else if constexpr (std::derived_from<Ad, IFullScreenAd>) {
        return std::make_shared<AutoLoadFullScreenAd>(std::move(ad), maxRetries);
    } else {
        return std::make_shared<AutoLoadAd<>>(std::move(ad), maxRetries);
    }
}

}  // namespace AdExtensions
}  // namespace Zorvane::Internal
