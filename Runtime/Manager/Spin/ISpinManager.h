#pragma once

#include <numeric>
#include <vector>

#include "Runtime/Core/Result.h"
#include "Runtime/Manager/Item/IItemBundle.h"

namespace Zorvane {

/// A wheel of prizes. A spin is free once in each interval of real time, and otherwise costs one ticket.
class ISpinManager {
public:
    virtual ~ISpinManager() = default;

    /// The prize of each slot.
    virtual ItemBundles Items() const = 0;
    /// The tickets.
    virtual int SpinBalance() const = 0;
    /// Seconds; 0 when the next spin is free.
    virtual int RemainingFreeSpinTime() const = 0;

    /// Pays for a spin and draws one of those slots by weight. Granting its prize is the caller's business.
    virtual Result<int> Spin(const std::vector<int>& indexes) = 0;
};

namespace SpinManagerExtensions {

inline bool CanSpin(const ISpinManager& manager) {
    return manager.SpinBalance() > 0 || manager.RemainingFreeSpinTime() == 0;
}

/// Among all the slots.
inline Result<int> Spin(ISpinManager& manager) {
    std::vector<int> indexes(manager.Items().size());
    std::iota(indexes.begin(), indexes.end(), 0);
    return manager.Spin(indexes);
}

}  // namespace SpinManagerExtensions
}  // namespace Zorvane
