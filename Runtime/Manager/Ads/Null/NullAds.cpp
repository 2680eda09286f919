/*
 * Answers for a full-screen ad without a network: after a second, a load tells observers that it
 * failed and returns false, and a show returns the stored answer.
 */
#include "Runtime/Manager/Ads/Null/NullAds.h"

#include "Runtime/Core/TaskUtils.h"

using namespace Engine;

namespace Zorvane::Internal {
namespace {

constexpr float AnswerDelay = 1;

}  // namespace

Task<bool> NullFullScreenAd::Load() {
    co_await TaskUtils::WaitForSeconds(AnswerDelay);
    Notify(&AdObserver::OnFailedToLoad, "null-ad");
    co_return false;
}

Task<AdShowResult> NullFullScreenAd::Show(std::string) {
    co_await TaskUtils::WaitForSeconds(AnswerDelay);
    co_return _answer;
}

}  // namespace Zorvane::Internal
