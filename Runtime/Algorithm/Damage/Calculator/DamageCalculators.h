#pragma once

#include <memory>

#include "Runtime/Algorithm/Damage/Calculator/IDamageCalculator.h"
#include "Runtime/Manager/Stats/IStatsManager.h"

namespace Zorvane {

/// The attack damage, multiplied by the critical damage with a chance of the critical rate (0..1).
class DirectDamageCalculator final : public IDamageCalculator {
public:
    DirectDamageCalculator(std::shared_ptr<IStatsItem> attackDamageStats, std::shared_ptr<IStatsItem> criticalRateStats,
                           std::shared_ptr<IStatsItem> criticalDamageStats, std::string id);

    DamageInfo Calculate() const override;

private:
    std::shared_ptr<IStatsItem> _attackDamageStats;
    std::shared_ptr<IStatsItem> _criticalRateStats;
    std::shared_ptr<IStatsItem> _criticalDamageStats;
    std::string _id;
};

/// Scales another calculator's amount.
class MultiplierDamageCalculator final : public IDamageCalculator {
public:
    MultiplierDamageCalculator(std::shared_ptr<IDamageCalculator> calculator, float multiplier)
        : _calculator(std::move(calculator)), _multiplier(multiplier) {}

    DamageInfo Calculate() const override;

private:
    std::shared_ptr<IDamageCalculator> _calculator;
    float _multiplier;  ///< A factor on the amount.
};

/// Replaces another calculator's duration.
class DurationDamageCalculator final : public IDamageCalculator {
public:
    DurationDamageCalculator(std::shared_ptr<IDamageCalculator> calculator, float duration)
        : _calculator(std::move(calculator)), _duration(duration) {}

    DamageInfo Calculate() const override;

private:
    std::shared_ptr<IDamageCalculator> _calculator;
    float _duration;  ///< Seconds over which it is dealt; 0 deals it at once.
};

namespace DamageCalculatorExtensions {

std::shared_ptr<IDamageCalculator> WithMultiplier(std::shared_ptr<IDamageCalculator> calculator, float multiplier);
std::shared_ptr<IDamageCalculator> WithDuration(std::shared_ptr<IDamageCalculator> calculator, float duration);

}  // namespace DamageCalculatorExtensions
}  // namespace Zorvane
