#pragma once

#include <string>

namespace Zorvane {

struct DamageInfo {
    std::string id;
    bool isCritical = false;
    float amount = 0;    ///< Points of the attack statistic, times the critical factor when critical.
    float duration = 0;  ///< Seconds over which it is dealt; 0 for damage that is dealt at once.
};

class IDamageCalculator {
public:
    virtual ~IDamageCalculator() = default;

    /// Each call is a hit of its own, with its own luck.
    virtual DamageInfo Calculate() const = 0;
};

}  // namespace Zorvane
