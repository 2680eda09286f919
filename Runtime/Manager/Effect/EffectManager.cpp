/*
 * Builds one effect item per configuration and hands the items out by id, all on the same schedule
 * service. StopAll goes through each item's Stop, whereas Dispose only drops their timers.
 */
#include "Runtime/Manager/Effect/EffectManager.h"

#include <algorithm>
#include <stdexcept>

namespace Zorvane {

EffectManager::EffectManager(const std::shared_ptr<IScheduleManager>& scheduleManager,
                             const std::vector<std::shared_ptr<IEffectItemConfig>>& configs) {
    for (const auto& config : configs) {
        // GetItem sees the items built so far, so the second of two configs with one id throws.
        if (GetItem(config->Id())) {
            throw std::invalid_argument("Duplicate effect " + config->Id());
        }
        _items.push_back(std::make_shared<EffectItem>(config, *this, scheduleManager));
    }
}

std::shared_ptr<IEffectItem> EffectManager::GetItem(const std::string& id) const {
    const auto found = std::ranges::find(_items, id, &EffectItem::Id);
    return found == _items.end() ? nullptr : *found;
}

void EffectManager::StopAll() {
    for (const auto& item : _items) {
        item->Stop(true);
    }
}

void EffectManager::Dispose() {
    for (const auto& item : _items) {
        item->DropTimers();
    }
}

}  // namespace Zorvane
