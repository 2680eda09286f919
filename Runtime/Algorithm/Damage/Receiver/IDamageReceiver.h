#pragma once

#include <functional>

#include "Engine/Core/Math.h"
#include "Runtime/Algorithm/Damage/Calculator/IDamageCalculator.h"
#include "Runtime/Core/ObserverManager.h"

namespace Zorvane {

struct DamageReceiverObserver {
    std::function<void(float amount, bool isCritical)> OnDamageTaken;
};

/// Something that can be hurt.
class IDamageReceiver : public IObserverManager<DamageReceiverObserver> {
public:
    virtual Engine::Vector2 Position() const = 0;

    /// Whether it took any.
    virtual bool TakeDamage(const IDamageCalculator& calculator) = 0;
};

/// Cannot be hurt.
class NullDamageReceiver final : public ObserverManager<DamageReceiverObserver, IDamageReceiver> {
public:
    Engine::Vector2 Position() const override { return {0, 0}; }
    // The calculator is never run, so a refused hit makes no critical roll.
    bool TakeDamage(const IDamageCalculator&) override { return false; }
};

}  // namespace Zorvane
