/*
 * Reads the system clock until Set stores a replacement time, then moves that on by the unscaled
 * game time passed since.
 */
#include "Engine/Core/WallClock.h"

#include <ctime>
#include <optional>

#include "Engine/Core/System.h"
#include "Engine/Core/Time.h"

namespace Engine::WallClock {
namespace {

struct Setting {
    std::optional<std::int64_t> unixSeconds;
    double setAt = 0;
};

}  // namespace

std::int64_t Now() {
    const Setting& setting = Shared<Setting>();
    if (!setting.unixSeconds) {
        return std::time(nullptr);
    }
    // The cast drops the fraction: set to 1000 at 5.5, a reading at 8.0 gives 1002.
    return *setting.unixSeconds + static_cast<std::int64_t>(Time::UnscaledNow() - setting.setAt);
}

void Set(std::int64_t unixSeconds) {
    Shared<Setting>() = {unixSeconds, Time::UnscaledNow()};
}

}  // namespace Engine::WallClock
