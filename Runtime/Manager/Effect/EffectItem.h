#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Runtime/Manager/Effect/EffectItemConfig.h"
#include "Runtime/Manager/Effect/IEffectManager.h"
#include "Runtime/Manager/Schedule/IScheduleManager.h"

namespace Zorvane {

/// One effect of an `EffectManager`, with its live applications. Its callbacks may stop it and apply it again.
class EffectItem final : public ObserverManager<EffectItemObserver, IEffectItem> {
public:
    EffectItem(std::shared_ptr<IEffectItemConfig> config, IEffectManager& effectManager,
               std::shared_ptr<IScheduleManager> scheduleManager);

    std::string Id() const override { return _config->Id(); }
    int Count() const override { return static_cast<int>(_entries.size()); }
    float Amount() const override;
    bool IsEffective() const override { return !_entries.empty(); }
    float Duration() const override { return IsEffective() ? _entries.back().timer->Duration() : 0; }
    float ElapsedDuration() const override { return IsEffective() ? _entries.back().timer->Elapsed() : 0; }
    void Apply(float duration, int count, float amount) override;
    void Stop(bool all) override;

    void DropTimers() { _scheduleManager->Clear(); }

private:
    struct Entry {
        std::shared_ptr<IScheduleEntry> timer;
        float amount;           ///< In the effect's own units; the entries' amounts add up.
        bool isEnding = false;  ///< Its end callbacks are running. It still counts, but cannot be ended again.
    };

    void Add(float duration, float amount);
    void Remove(int timerId);

    std::shared_ptr<IEffectItemConfig> _config;
    IEffectManager& _effectManager;
    std::shared_ptr<IScheduleManager> _scheduleManager;  ///< A view that holds this effect's timers alone.
    std::vector<Entry> _entries;                         ///< Oldest first.
};

}  // namespace Zorvane
