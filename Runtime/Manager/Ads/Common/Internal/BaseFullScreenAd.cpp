/*
 * Guards a bridge with two checks before a show, initialized and loaded, and turns its results
 * into log lines and observer events. `Initialize` opens the way for loads and shows, and
 * `Dispose` closes it again.
 */
#include "Runtime/Manager/Ads/Common/Internal/BaseFullScreenAd.h"

#include "Engine/Core/Enum.h"
#include "Engine/Core/Log.h"

using namespace Engine;

namespace Zorvane::Internal {

BaseFullScreenAd::BaseFullScreenAd(std::shared_ptr<ILogManager> logManager, std::shared_ptr<IFullScreenAdBridge> bridge)
    : _logManager(std::move(logManager)), _bridge(std::move(bridge)) {}

void BaseFullScreenAd::Initialize() {
    // Holds the ad weakly, so a display reported after the ad is gone is dropped.
    _bridge->Initialize([life = weak_from_this()] {
        if (const auto ad = life.lock()) {
            ad->Notify(&AdObserver::OnDisplayed);
        }
    });
    _initialized = true;
}

Task<bool> BaseFullScreenAd::Load() {
    if (!_initialized) {
        co_return false;
    }
    const Result<> result = co_await _bridge->Load();
    if (result.Success()) {
        // Observers are told here, as the bridge's callback reports displays alone.
        Notify(&AdObserver::OnLoaded);
    } else {
        _logManager->Log("message=" + result.Error());
        Notify(&AdObserver::OnFailedToLoad, result.Error());
    }
    co_return result.Success();
}

// Wraps `ShowInternal` so that refused shows are logged as well.
Task<AdShowResult> BaseFullScreenAd::Show(std::string placement) {
    const AdShowResult answer = co_await ShowInternal(std::move(placement));
    _logManager->Log(fmt::format("result={0} message={1}", EnumName(answer.result), answer.message));
    co_return answer;
}

Task<AdShowResult> BaseFullScreenAd::ShowInternal(std::string placement) {
    if (!_initialized) {
        co_return AdShowResult::NoAds(AdResult::NotInitialized);
    }
    if (!IsLoaded()) {
        co_return AdShowResult::NoAds(AdResult::NotLoaded);
    }
    co_return co_await _bridge->Show(std::move(placement));
}

// From here on `Load` answers false and `Show` answers `NotInitialized`.
void BaseFullScreenAd::Dispose() {
    _initialized = false;
    _bridge->Dispose();
}

}  // namespace Zorvane::Internal
