/*
 * Works out a hit as a chain of calculators: the innermost reads the statistics and rolls for a
 * critical, and each wrapper changes one field of the result on its way out. Multipliers stack,
 * while of several durations the outermost wins.
 */
#include "Runtime/Algorithm/Damage/Calculator/DamageCalculators.h"

#include "Engine/Core/Random.h"

namespace Zorvane {

DirectDamageCalculator::DirectDamageCalculator(std::shared_ptr<IStatsItem> attackDamageStats,
                                               std::shared_ptr<IStatsItem> criticalRateStats,
                                               std::shared_ptr<IStatsItem> criticalDamageStats, std::string id)
    : _attackDamageStats(std::move(attackDamageStats)),
      _criticalRateStats(std::move(criticalRateStats)),
      _criticalDamageStats(std::move(criticalDamageStats)),
      _id(std::move(id)) {}

// Reads the statistics anew on each call, so a change in them shows in the next hit.
DamageInfo DirectDamageCalculator::Calculate() const {
    const float amount = _attackDamageStats->Value();
    // The strict comparison keeps a rate of 0 from ever being critical, even when the roll is
    // exactly 0.
    const bool isCritical = Engine::Random::Range(0.0f, 1.0f) < _criticalRateStats->Value();
    // An attack of 10 with a critical damage of 1.5 deals 15 when critical and 10 otherwise.
    return {_id, isCritical, isCritical ? amount * _criticalDamageStats->Value() : amount};
}

DamageInfo MultiplierDamageCalculator::Calculate() const {
    DamageInfo info = _calculator->Calculate();
    // `isCritical` and `duration` pass through untouched, so multiplying by 2 and then by 3 gives
    // 6 times the amount.
    info.amount *= _multiplier;
    return info;
}

DamageInfo DurationDamageCalculator::Calculate() const {
    DamageInfo info = _calculator->Calculate();
    info.duration = _duration;
    return info;
}

namespace DamageCalculatorExtensions {

std::shared_ptr<IDamageCalculator> WithMultiplier(std::shared_ptr<IDamageCalculator> calculator, float multiplier) {
    return std::make_shared<MultiplierDamageCalculator>(std::move(calculator), multiplier);
}

std::shared_ptr<IDamageCalculator> WithDuration(std::shared_ptr<IDamageCalculator> calculator, float duration) {
    return std::make_shared<DurationDamageCalculator>(std::move(calculator), duration);
}

}  // namespace DamageCalculatorExtensions
}  // namespace Zorvane
