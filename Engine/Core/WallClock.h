#pragma once

#include <cstdint>

/// The calendar's time, as UTC Unix seconds.
namespace Engine::WallClock {

std::int64_t Now();

/// Leaves the system's clock: from this moment on, the wall clock follows unscaled game time.
void Set(std::int64_t unixSeconds);

}  // namespace Engine::WallClock
