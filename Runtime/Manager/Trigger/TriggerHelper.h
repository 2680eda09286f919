#pragma once

#include <cstdint>

namespace Zorvane {

/// A gate that shuts when it is used and opens again with the wall clock. Timestamps are UTC Unix seconds.
class ITriggerHelper {
public:
    virtual ~ITriggerHelper() = default;

    /// Seconds until the gate opens; 0 exactly when it is open.
    virtual int RemainingTime() const = 0;

    /// When it was last used.
    virtual std::int64_t Timestamp() const = 0;
    virtual void Trigger() = 0;
};

/// Opens once per calendar day of the device's time zone.
class DailyTriggerHelper final : public ITriggerHelper {
public:
    explicit DailyTriggerHelper(std::int64_t timestamp);

    /// While shut, the time to the next midnight, even when a clock set back keeps it shut for longer.
    int RemainingTime() const override;
    std::int64_t Timestamp() const override { return _timestamp; }
    void Trigger() override;

private:
    std::int64_t _timestamp;  ///< UTC Unix seconds.
    std::int64_t _day;        ///< The local year * 1000 + day of the year of `_timestamp`.
};

/// Opens a fixed number of seconds after it was used.
class IntervalTriggerHelper final : public ITriggerHelper {
public:
    IntervalTriggerHelper(int interval, std::int64_t timestamp);

    int RemainingTime() const override;
    std::int64_t Timestamp() const override { return _timestamp; }
    void Trigger() override;

private:
    int _interval;            ///< Seconds.
    std::int64_t _timestamp;  ///< UTC Unix seconds.
};

/// Brings a saved timestamp into the years 1970 to 9999, where sums with it cannot overflow.
std::int64_t ClampTimestamp(std::int64_t timestamp);

/// The seconds from now until a timestamp; 0 once it has passed.
int SecondsUntil(std::int64_t timestamp);

}  // namespace Zorvane
