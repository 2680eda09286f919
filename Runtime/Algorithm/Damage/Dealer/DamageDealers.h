/*
 * Brings a hit to a receiver, either as one calculator or as a list of dealers run in turn, which
 * may themselves be lists.
 */
#pragma once

#include <memory>
#include <vector>

#include "Runtime/Algorithm/Damage/Receiver/IDamageReceiver.h"

namespace Zorvane {

/// What a hit does to whoever it lands on.
class IDamageDealer {
public:
    virtual ~IDamageDealer() = default;

    virtual void Handle(IDamageReceiver& receiver) = 0;
};

class DamageDealer final : public IDamageDealer {
public:
    explicit DamageDealer(std::shared_ptr<IDamageCalculator> calculator) : _calculator(std::move(calculator)) {}

    // Hands over the calculator rather than a finished result, so the damage is worked out, if at
    // all, by the receiver. Whether it took any is dropped here.
    void Handle(IDamageReceiver& receiver) override { receiver.TakeDamage(*_calculator); }

private:
    std::shared_ptr<IDamageCalculator> _calculator;
};

/// Several dealers, in order.
class MultiDamageDealer final : public IDamageDealer {
public:
    explicit MultiDamageDealer(std::vector<std::shared_ptr<IDamageDealer>> items) : _items(std::move(items)) {}

    void Handle(IDamageReceiver& receiver) override {
        // A receiver that refuses one item still gets the rest; an empty list does nothing.
        for (const auto& item : _items) {
            item->Handle(receiver);
        }
    }

private:
    std::vector<std::shared_ptr<IDamageDealer>> _items;
};

}  // namespace Zorvane
