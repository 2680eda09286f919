#include "Runtime/Manager/Dialog/DialogExtensions.h"

#include "Engine/Tween/Tweens.h"

using namespace Engine;

namespace Zorvane::DialogExtensions {
namespace {

/// The dialog's observer alone holds the source, so that the wait is abandoned when the dialog goes.
Task<> NextEvent(IDialog<>& dialog, std::function<void()> DialogObserver::* event) {
    const TaskSource<> raised;
    const auto handle = std::make_shared<ObserverHandle>();
    DialogObserver observer;
    observer.*event = [raised, handle] {
        handle->Dispose();
        raised.TrySetResult();
    };
    handle->AddObserver(dialog, std::move(observer));
    return raised.GetTask();
}

}  // namespace

void AddZoomTransition(IDialog<>& dialog, SceneObject& transform, float duration, float initialScale) {
    const Ref panel = transform;
    const auto zoomTo = [=](float scale, Ease ease) {
        return [=]() -> Task<> { return Tweens::Scale(*panel, scale, duration).SetEase(ease).AsTask(); };
    };
    dialog.SetShowTransitionFactory(zoomTo(1, Ease::OutBack));
    dialog.SetHideTransitionFactory(zoomTo(initialScale, Ease::InBack));

    const auto handle = std::make_shared<ObserverHandle>();
    handle->AddObserver(dialog, {.OnWillShow = [=] { panel->SetLocalScale(Vector3(initialScale)); },
                                 .OnDidHide = [handle] { handle->Dispose(); }});
}

Task<> WaitForWillHide(IDialog<>& dialog) {
    return NextEvent(dialog, &DialogObserver::OnWillHide);
}

Task<> Wait(IDialog<>& dialog) {
    return NextEvent(dialog, &DialogObserver::OnDidHide);
}

}  // namespace Zorvane::DialogExtensions
