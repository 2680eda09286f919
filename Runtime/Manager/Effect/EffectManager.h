#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Runtime/Manager/Effect/EffectItem.h"

namespace Zorvane {

/// Runs effects on a schedule service, so they advance only as that one's owner feeds it time.
class EffectManager final : public ObserverManager<EffectManagerObserver, IEffectManager> {
public:
    EffectManager(const std::shared_ptr<IScheduleManager>& scheduleManager,
                  const std::vector<std::shared_ptr<IEffectItemConfig>>& configs);
    ~EffectManager() override { Dispose(); }

    std::shared_ptr<IEffectItem> GetItem(const std::string& id) const override;
    void StopAll() override;
    void Dispose() override;

private:
    std::vector<std::shared_ptr<EffectItem>> _items;
};

}  // namespace Zorvane
