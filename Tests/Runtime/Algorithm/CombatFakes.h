#pragma once

#include <memory>

#include "Runtime/Algorithm/Activator/IActivator.h"
#include "Runtime/Algorithm/Damage/Calculator/DamageCalculators.h"
#include "Runtime/Algorithm/Damage/Receiver/IDamageReceiver.h"

struct FakeStat : Zorvane::IStatsItem {
    explicit FakeStat(float value) : value(value) {}
    std::string Id() const override { return "stat"; }
    float Value() const override { return value; }

    float value;
};

struct FakeAction : Zorvane::IActivatorListener {
    Engine::Task<> OnActivate() override {
        // Counted before the action runs, so an action that throws still counts as fired.
        ++fired;
        // With no action set, an empty task is returned, which the activator takes as already
        // done.
        return action ? action() : Engine::Task<>();
    }

    std::function<Engine::Task<>()> action;
    int fired = 0;
};

struct Victim : Zorvane::ObserverManager<Zorvane::DamageReceiverObserver, Zorvane::IDamageReceiver> {
    Engine::Vector2 Position() const override { return position; }

    bool TakeDamage(const Zorvane::IDamageCalculator& calculator) override {
        const Zorvane::DamageInfo info = calculator.Calculate();
        // Not clamped, so health can drop below zero. Observers are told afterwards and see the
        // new value.
        health -= info.amount;
        Notify(&Zorvane::DamageReceiverObserver::OnDamageTaken, info.amount, info.isCritical);
        return true;
    }

    Engine::Vector2 position{0};
    float health = 100;
};

/// 10 damage, or 20 on a critical hit.
inline std::shared_ptr<Zorvane::IDamageCalculator> Bite(float criticalRate) {
    // A critical hit deals 10 * 2 = 20. Tests pass a rate of 0 for a plain hit and one above 1 to
    // force a critical, which keeps chance out of the results.
    return std::make_shared<Zorvane::DirectDamageCalculator>(std::make_shared<FakeStat>(10),
                                                             std::make_shared<FakeStat>(criticalRate),
                                                             std::make_shared<FakeStat>(2), "bite");
}
