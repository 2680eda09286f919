#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Zorvane::Internal {

/// The nearest `int`. Sums of amounts are done in 64 bits and end here, so that they never wrap around.
constexpr int Saturate(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

}  // namespace Zorvane::Internal
