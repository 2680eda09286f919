/*
 * Holds one pending answer for a load and one for a show, and settles them from the SDK's events.
 * A show runs from BeginShow through OnDisplayed to OnClosed or OnDisplayFailed. Where a reward is
 * on offer, the answer waits a little after the close.
 */
#include "Runtime/Manager/Ads/Common/Internal/SdkFullScreenAdBridge.h"

#include "Runtime/Core/TaskUtils.h"

using namespace Engine;

namespace Zorvane::Internal {

void SdkFullScreenAdBridge::Initialize(std::function<void()> displayCallback) {
    _displayCallback = std::move(displayCallback);
}

void SdkFullScreenAdBridge::Dispose() {
    const AdShowResult answer = AdShowResult::NoAds(AdResult::Failed);
    OnLoadEnded(Result<>::Fail(answer.message));
    _displayTcs.TrySetResult(answer);
}

Task<Result<>> SdkFullScreenAdBridge::BeginLoad() {
    return _loadTcs.emplace().GetTask();
}

Task<AdShowResult> SdkFullScreenAdBridge::BeginShow() {
    _displayTcs = {};
    return _displayTcs.GetTask();
}

void SdkFullScreenAdBridge::OnLoadEnded(Result<> result) {
    // Emptied before the answer is set, so that code resumed by it finds IsLoading false.
    if (const auto load = std::exchange(_loadTcs, std::nullopt)) {
        load->TrySetResult(std::move(result));
    }
}

void SdkFullScreenAdBridge::OnDisplayed() {
    // A reward from an earlier ad must not count for this one.
    _isRewarded = false;
    if (_displayCallback) {
        _displayCallback();
    }
}

void SdkFullScreenAdBridge::OnDisplayFailed(std::string message) {
    _displayTcs.TrySetResult(AdShowResult{AdResult::Failed, std::move(message)});
}

void SdkFullScreenAdBridge::OnClosed() {
    if (OffersReward()) {
        // Passed by value, so a later BeginShow cannot redirect the delayed answer.
        AwaitLateReward(_displayTcs);
    } else {
        _displayTcs.TrySetResult(AdShowResult::Completed());
    }
}

Task<> SdkFullScreenAdBridge::AwaitLateReward(TaskSource<AdShowResult> display) {
    co_await TaskUtils::WaitForSeconds(*_rewardWaitingDuration);
    display.TrySetResult(_isRewarded ? AdShowResult::Completed() : AdShowResult::Canceled());
}

}  // namespace Zorvane::Internal
