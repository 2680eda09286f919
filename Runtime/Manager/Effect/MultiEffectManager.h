#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Runtime/Manager/Effect/IEffectManager.h"

namespace Zorvane {

/// Several effect services as one, the first of which wins a shared id. Of their events it passes on only
/// `OnItemBegin`.
class MultiEffectManager final : public ObserverManager<EffectManagerObserver, IEffectManager> {
public:
    explicit MultiEffectManager(std::vector<std::shared_ptr<IEffectManager>> managers);
    ~MultiEffectManager() override { _handle.Dispose(); }

    std::shared_ptr<IEffectItem> GetItem(const std::string& id) const override;
    void StopAll() override;
    void Dispose() override;

private:
    std::vector<std::shared_ptr<IEffectManager>> _managers;
    ObserverHandle _handle;
};

}  // namespace Zorvane
