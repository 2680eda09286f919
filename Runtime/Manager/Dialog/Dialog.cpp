#include "Runtime/Manager/Dialog/Dialog.h"

#include "Engine/Core/Log.h"

using namespace Engine;

namespace Zorvane {

void Dialog<>::Describe(TypeBuilder<Dialog>& type) {
    type.Base<Component, IDialog<>>();
}

Task<> Dialog<>::Show() {
    if (_isActive) {
        Log::Error("Show() called when active");
        co_return;
    }
    Notify(&DialogObserver::OnWillShow);
    if (const TransitionFactory transition = _showTransitionFactory) {
        co_await transition();
    }
    _isActive = true;
    Notify(&DialogObserver::OnDidShow);
}

Task<> Dialog<>::Hide() {
    if (!_isActive) {
        Log::Error("Hide() called when not active");
        co_return;
    }
    Notify(&DialogObserver::OnWillHide);
    _isActive = false;
    if (const TransitionFactory transition = _hideTransitionFactory) {
        co_await transition();
    }
    Notify(&DialogObserver::OnDidHide);
}

std::shared_ptr<IObserverHandle> Dialog<>::AddObserver(DialogObserver observer) {
    return _observerManager.AddObserver(std::move(observer));
}

void Dialog<>::DispatchEvent(const std::function<void(const DialogObserver&)>& dispatcher) {
    _observerManager.DispatchEvent(dispatcher);
}

}  // namespace Zorvane
