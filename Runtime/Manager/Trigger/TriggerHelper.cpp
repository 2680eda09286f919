/*
 * Works out how long a gate stays shut after its last use, either until the local date changes or
 * for a fixed number of seconds. Both helpers read the wall clock on every query, so no timer has
 * to run.
 */
#include "Runtime/Manager/Trigger/TriggerHelper.h"

#include <algorithm>
#include <ctime>

#include "Engine/Core/WallClock.h"
#include "Runtime/Manager/Common/Saturate.h"

using namespace Engine;

namespace Zorvane {
namespace {

constexpr int SecondsPerDay = 24 * 60 * 60;
constexpr std::int64_t EndOfYear9999 = 253'402'300'799;

std::tm LocalTime(std::time_t timestamp) {
    tzset();  // The device may have changed zones since the last call.
    std::tm local{};
    localtime_r(&timestamp, &local);
    return local;
}

// Grows with the date across years: 31 December 2024 gives 2024366 and 1 January 2025 gives
// 2025001. The gap between them is harmless, as keys are only compared.
std::int64_t DayKey(const std::tm& local) {
    return (local.tm_year + std::int64_t{1900}) * 1000 + local.tm_yday + 1;
}

}  // namespace

DailyTriggerHelper::DailyTriggerHelper(std::int64_t timestamp)
    : _timestamp(ClampTimestamp(timestamp)), _day(DayKey(LocalTime(_timestamp))) {}

int DailyTriggerHelper::RemainingTime() const {
    const std::tm now = LocalTime(WallClock::Now());
    if (_day < DayKey(now)) {
        return 0;
    }
    const int sinceMidnight = (now.tm_hour * 60 + now.tm_min) * 60 + now.tm_sec;
    // A leap second, 23:59:60, would make the difference 0, which means open, while the day has
    // not changed yet; hence at least 1.
    return std::max(1, SecondsPerDay - sinceMidnight);
}

void DailyTriggerHelper::Trigger() {
    *this = DailyTriggerHelper(WallClock::Now());
}

IntervalTriggerHelper::IntervalTriggerHelper(int interval, std::int64_t timestamp)
    : _interval(interval), _timestamp(ClampTimestamp(timestamp)) {}

int IntervalTriggerHelper::RemainingTime() const {
    return SecondsUntil(_timestamp + _interval);
}

void IntervalTriggerHelper::Trigger() {
    _timestamp = WallClock::Now();
}

std::int64_t ClampTimestamp(std::int64_t timestamp) {
    return std::clamp<std::int64_t>(timestamp, 0, EndOfYear9999);
}

int SecondsUntil(std::int64_t timestamp) {
    // Saturates before the comparison, since a timestamp far ahead can be more seconds away than
    // int holds.
    return std::max(0, Internal::Saturate(timestamp - WallClock::Now()));
}

}  // namespace Zorvane
