/*
 * Shows ads as UI objects made from templates on the static canvas. A banner makes its view once,
 * in Initialize, and sizing, placing, hiding and disposing act on that view, with no effect or a
 * zero size without one. A full-screen ad makes a view for each show, and the view's close
 * callback completes the task that Show awaits. Loading is only a timed wait.
 */
#include "Runtime/Manager/Ads/Placeholder/PlaceholderAdBridges.h"

#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Runtime/Core/TaskUtils.h"
#include "Runtime/Manager/Ads/AdsManagerExtensions.h"
#include "Runtime/Manager/Ads/Common/Internal/OutOfRange.h"
#include "Runtime/Manager/Ads/Placeholder/PlaceholderAdViews.h"
#include "Runtime/Manager/Canvas/ICanvasManager.h"

using namespace Engine;

namespace Zorvane::Internal {
namespace {

constexpr float LoadDuration = 1;
// Seconds before the panel opens and again after it closes, so a show lasts at least one second.
constexpr float PauseAroundPanel = 0.5f;

template <class View>
View& CreateView(ICanvasManager& canvasManager, std::string_view path, AdFormat format) {
    auto& view =
        Instantiate(Resources::LoadTemplate(path).RequireComponent<View>(), &canvasManager.StaticCanvas().Owner());
    view.SetAdFormat(format);
    return view;
}

Alignment AlignmentOf(AdPosition position) {
    switch (position) {
        case AdPosition::Top:
            return Alignment::Top;
        case AdPosition::Bottom:
            return Alignment::Bottom;
        case AdPosition::TopLeft:
            return Alignment::TopLeft;
        case AdPosition::TopRight:
            return Alignment::TopRight;
        case AdPosition::BottomLeft:
            return Alignment::BottomLeft;
        case AdPosition::BottomRight:
            return Alignment::BottomRight;
    }
    throw OutOfRange("position", position);
}

}  // namespace

void PlaceholderBannerAdBridge::Initialize(LoadCallback loadCallback) {
    // The wait starts before the view exists. The view has to be in place when the wait ends,
    // because without one neither the flag is set nor the callback called.
    PretendToLoad(std::move(loadCallback));
    _view = CreateView<PlaceholderBannerAdView>(*_canvasManager, "ZV/Prefabs/Auxiliary/BannerAd", _format);
}

Task<> PlaceholderBannerAdBridge::PretendToLoad(LoadCallback loadCallback) {
    co_await TaskUtils::WaitForSeconds(LoadDuration);
    if (_view) {
        _isLoaded = true;
        loadCallback(Result<>::Ok());
    }
}

Vector2 PlaceholderBannerAdBridge::Size() const {
    // The rectangle is measured in canvas units, and the ratio turns them into pixels: at 2 pixels
    // per unit, a strip of 640 by 100 gives 1280 by 200.
    return _view ? _view->RequireComponent<RectTransform>().Size() * PixelsPerUnit() : Vector2(0);
}

void PlaceholderBannerAdBridge::SetVisible(bool visible) {
    if (_view) {
        _view->Owner().SetActive(visible);
    }
}

void PlaceholderBannerAdBridge::SetPosition(AdPosition position) {
    Hang(ToFraction(AlignmentOf(position)), Vector2(0));
}

void PlaceholderBannerAdBridge::SetPosition(Vector2 position) {
    // Takes pixels from the top left corner with y growing downwards, while the canvas has y
    // growing upwards, hence the minus. At 2 pixels per unit, (100, 50) becomes an offset of (50,
    // -25).
    Hang(ToFraction(Alignment::TopLeft), Vector2(position.x, -position.y) / PixelsPerUnit());
}

void PlaceholderBannerAdBridge::Dispose() {
    if (_view) {
        _view->Owner().Destroy();
    }
}

float PlaceholderBannerAdBridge::PixelsPerUnit() const {
    return AdsManagerExtensions::GetAdSizeRatio(_canvasManager->StaticCanvas());
}

void PlaceholderBannerAdBridge::Hang(Vector2 anchor, Vector2 offset) {
    if (_view) {
        auto& rect = _view->RequireComponent<RectTransform>();
        // Both anchors and the pivot share one point, so the box's own corner or edge meets the
        // same one of its parent, and a zero offset leaves it flush.
        rect.SetAnchors(anchor, anchor);
        rect.SetPivot(anchor);
        rect.SetAnchoredPosition(offset);
    }
}

Task<Result<>> PlaceholderFullScreenAdBridge::Load() {
    co_await TaskUtils::WaitForSeconds(LoadDuration);
    _isLoaded = true;
    co_return Result<>::Ok();
}

Task<AdShowResult> PlaceholderFullScreenAdBridge::Show(std::string) {
    co_await TaskUtils::WaitForSeconds(PauseAroundPanel);
    const bool isRewarded = co_await OpenPanel();
    co_await TaskUtils::WaitForSeconds(PauseAroundPanel);
    // Only the Rewarded format can end as canceled, when the panel closes without the reward
    // button pressed. A rewarded interstitial completes however it is closed.
    co_return isRewarded || _format != AdFormat::Rewarded ? AdShowResult::Completed() : AdShowResult::Canceled();
}

Task<bool> PlaceholderFullScreenAdBridge::OpenPanel() {
    auto& view = CreateView<PlaceholderFullScreenAdView>(*_canvasManager, "ZV/Prefabs/Auxiliary/FullScreenAd", _format);
    const TaskSource<bool> closed;
    // The callback holds its own copy of the source, as it runs long after this method has
    // returned the task.
    view.SetCloseCallback([&view, closed](bool isRewarded) {
        view.Owner().Destroy();
        closed.TrySetResult(isRewarded);
    });
    if (_displayCallback) {
        Log::Guard(_displayCallback);  // The panel is up, so the show must go on whatever an observer throws.
    }
    return closed.GetTask();
}

}  // namespace Zorvane::Internal
