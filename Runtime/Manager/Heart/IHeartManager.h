#pragma once

namespace Zorvane {

/// Lives that refill in real time, also while the game is closed. They are a store balance: spend and grant them
/// through the store. Times are seconds.
class IHeartManager {
public:
    virtual ~IHeartManager() = default;

    /// Refills first. Grants can take it above the maximum.
    virtual int Amount() = 0;
    virtual int MaxAmount() const = 0;

    /// Refills first. Until the next heart; 0 when full.
    virtual int RemainingTime() = 0;

    /// What a time of unlimited hearts allows is the caller's business; it leaves `Amount` alone.
    virtual bool IsUnlimited() const = 0;
    virtual int UnlimitedRemainingTime() const = 0;
};

}  // namespace Zorvane
