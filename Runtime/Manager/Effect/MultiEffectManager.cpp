/*
 * Presents a list of effect managers as one, asking them in list order. The constructor subscribes
 * to each of them, and Dispose ends those subscriptions last.
 */
#include "Runtime/Manager/Effect/MultiEffectManager.h"

#include <utility>

namespace Zorvane {

MultiEffectManager::MultiEffectManager(std::vector<std::shared_ptr<IEffectManager>> managers)
    : _managers(std::move(managers)) {
    const auto forward = [this](IEffectItem& item) { Notify(&EffectManagerObserver::OnItemBegin, item); };
    for (const auto& manager : _managers) {
        // The callback captures `this`, so `_handle` must drop it before this object goes.
        _handle.AddObserver(*manager, {.OnItemBegin = forward});
    }
}

std::shared_ptr<IEffectItem> MultiEffectManager::GetItem(const std::string& id) const {
    for (const auto& manager : _managers) {
        if (auto item = manager->GetItem(id)) {
            return item;
        }
    }
    return nullptr;
}

void MultiEffectManager::StopAll() {
    for (const auto& manager : _managers) {
        manager->StopAll();
    }
}

void MultiEffectManager::Dispose() {
    for (const auto& manager : _managers) {
        // This reaches the shared manager itself, so its other users lose their timers too.
        manager->Dispose();
    }
    _handle.Dispose();
}

}  // namespace Zorvane
