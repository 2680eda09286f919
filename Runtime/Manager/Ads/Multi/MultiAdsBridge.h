#pragma once

#include <map>
#include <vector>

#include "Runtime/Manager/Ads/Common/Internal/IAdsBridge.h"

namespace Zorvane::Internal {

/// Serves each format from a network of its own.
class MultiAdsBridge final : public IAdsBridge, public std::enable_shared_from_this<MultiAdsBridge> {
public:
    using Routes = std::map<AdFormat, std::shared_ptr<IAdsBridge>>;

    /// Formats may share a bridge. One without a bridge gets a null ad.
    explicit MultiAdsBridge(Routes routes);

    /// Starts the networks one after another, and stops at the first that is not ready.
    Engine::Task<bool> Initialize(std::weak_ptr<IAdListener> listener, bool isGdprConsent) override;
    Engine::Task<> OpenInspector() override;

    std::shared_ptr<IBannerAd> CreateBannerAd() override;
    std::shared_ptr<IBannerAd> CreateCollapsibleAd() override;
    std::shared_ptr<IBannerAd> CreateRectAd() override;
    std::shared_ptr<IFullScreenAd> CreateAppOpenAd() override;
    std::shared_ptr<IFullScreenAd> CreateInterstitialAd() override;
    std::shared_ptr<IFullScreenAd> CreateRewardedInterstitialAd() override;
    std::shared_ptr<IFullScreenAd> CreateRewardedAd() override;

private:
    template <class NullAd, class Ad>
    std::shared_ptr<Ad> Create(AdFormat format, std::shared_ptr<Ad> (IAdsBridge::*create)());

    Routes _routes;
    std::vector<std::shared_ptr<IAdsBridge>> _bridges;  ///< Each once, in the order of the formats.
};

}  // namespace Zorvane::Internal
