#pragma once

#include <string>

namespace Zorvane {

struct DamageInfo {
    std::string id;
    bool isCritical = false;
    float amount = 0;
    float duration = 0;  ///< 0 for damage that is dealt at once.
};

class IDamageCalculator {
public:
    virtual ~IDamageCalculator() = default;

    /// Each call is a hit of its own, with its own luck.
    virtual DamageInfo Calculate() const = 0;
};

}  // namespace Zorvane
