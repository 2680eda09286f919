#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string_view>

#include "Engine/Core/Enum.h"

namespace Zorvane::Internal {

/// The error for an enumeration's value that a parameter does not take.
template <class E>
std::out_of_range OutOfRange(std::string_view parameter, E value) {
    return std::out_of_range(
        fmt::format("{} is out of range: {} ({})", parameter, Engine::EnumName(value), static_cast<int>(value)));
}

}  // namespace Zorvane::Internal
