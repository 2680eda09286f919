#pragma once

#include <memory>
#include <vector>

#include "Runtime/Manager/Store/IStoreItem.h"

namespace Zorvane {

/// A cycle of rewards, one for each local calendar day. When `CanClaim`, grant `Items()[Index()]` through the store
/// and call `Claim`.
class IDailyRewardManager {
public:
    virtual ~IDailyRewardManager() = default;

    /// Null where the store does not hold the configured item.
    virtual std::vector<std::shared_ptr<IStoreItem>> Items() const = 0;
    /// The slot of the next reward.
    virtual int Index() const = 0;
    /// Seconds; 0 exactly when a claim is due.
    virtual int RemainingTime() const = 0;

    /// Moves on to the next reward. It neither checks that a claim is due nor grants anything.
    virtual void Claim() = 0;
    /// Makes a claim due at once.
    virtual void ResetTimestamp() = 0;
};

namespace DailyRewardManagerExtensions {

inline bool CanClaim(const IDailyRewardManager& manager) {
    return manager.RemainingTime() == 0;
}

}  // namespace DailyRewardManagerExtensions
}  // namespace Zorvane
