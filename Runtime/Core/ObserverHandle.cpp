#include "Runtime/Core/ObserverHandle.h"

#include <utility>

namespace Zorvane {

void ObserverHandle::Dispose() {
    // Taken out first: ending a subscription may free the observer that owns this handle.
    for (const auto& handle : std::exchange(_handles, {})) {
        handle->Dispose();
    }
}

void ObserverHandle::Keep(std::shared_ptr<IObserverHandle> subscription) {
    _handles.push_back(std::move(subscription));
}

void Internal::SingleObserverHandle::Dispose() {
    ObserverHandle chained = std::move(static_cast<ObserverHandle&>(*this));
    if (const auto rollback = std::exchange(_rollback, nullptr)) {
        rollback();
    }
    chained.Dispose();
}

}  // namespace Zorvane
