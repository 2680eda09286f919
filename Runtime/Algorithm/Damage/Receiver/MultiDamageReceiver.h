#pragma once

#include <memory>
#include <vector>

#include "Runtime/Algorithm/Damage/Receiver/IDamageReceiver.h"
#include "Runtime/Core/MultiObserverManager.h"

namespace Zorvane {

/// A group in which every member takes each hit. Observing it observes them all.
class MultiDamageReceiver final : public MultiObserverManager<DamageReceiverObserver, IDamageReceiver> {
public:
    explicit MultiDamageReceiver(std::vector<std::shared_ptr<IDamageReceiver>> items);

    /// The mean of the members' positions; the origin without members.
    Engine::Vector2 Position() const override;
    bool TakeDamage(const IDamageCalculator& calculator) override;

private:
    std::vector<std::shared_ptr<IDamageReceiver>> _items;
};

}  // namespace Zorvane
