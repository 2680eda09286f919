/*
 * Captures up to 16 return addresses of the calling thread and formats each on its own indented
 * line.
 */
#include "Engine/Core/StackTrace.h"

#include <execinfo.h>
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <span>

namespace Engine {

std::string CaptureStackTrace() {
    std::array<void*, 16> addresses{};
    const int count = backtrace(addresses.data(), addresses.size());
    // One `free` releases the array and its strings together; null gives an empty trace.
    const std::unique_ptr<char*, void (*)(void*)> symbols(backtrace_symbols(addresses.data(), count), std::free);
    return symbols ? fmt::format("    at {}", fmt::join(std::span(symbols.get(), count), "\n    at ")) : "";
}

}  // namespace Engine
