#pragma once

#include "Runtime/Manager/Ads/Common/Internal/IAdsBridge.h"

namespace Zorvane::Internal {

/// Turns the events that an SDK raises for a full-screen ad into the answers of `Load` and `Show`. The first event
/// that settles an answer counts, and one that comes while nothing waits is ignored.
class SdkFullScreenAdBridge : public IFullScreenAdBridge, public std::enable_shared_from_this<SdkFullScreenAdBridge> {
public:
    /// How long after the close a reward still counts, in game seconds: networks report the two in either order.
    static constexpr float RewardWaitingDuration = 0.1f;

    void Initialize(std::function<void()> displayCallback) override;

    /// Fails what is waiting, which would otherwise keep the game locked and muted.
    void Dispose() override;

protected:
    /// `rewardWaitingDuration` is unset for a format without a reward.
    explicit SdkFullScreenAdBridge(std::optional<float> rewardWaitingDuration)
        : _rewardWaitingDuration(rewardWaitingDuration) {}

    bool OffersReward() const { return _rewardWaitingDuration.has_value(); }
    bool IsLoading() const { return _loadTcs.has_value(); }

    /// Call these before asking the SDK.
    Engine::Task<Result<>> BeginLoad();
    Engine::Task<AdShowResult> BeginShow();

    void OnLoadEnded(Result<> result);
    void OnDisplayed();
    void OnRewarded() { _isRewarded = true; }
    void OnDisplayFailed(std::string message);
    void OnClosed();

private:
    Engine::Task<> AwaitLateReward(Engine::TaskSource<AdShowResult> display);

    std::optional<float> _rewardWaitingDuration;
    std::function<void()> _displayCallback;
    std::optional<Engine::TaskSource<Result<>>> _loadTcs;
    Engine::TaskSource<AdShowResult> _displayTcs;
    bool _isRewarded = false;
};

}  // namespace Zorvane::Internal
