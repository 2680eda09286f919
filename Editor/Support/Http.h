#pragma once

#include <chrono>
#include <cstddef>
#include <string>

namespace Zorvane::Internal::Http {

struct Limits {
    std::chrono::milliseconds timeOut{30'000};  ///< For the whole request.
    std::size_t size = 4 << 20;                 ///< Bytes of the body.
};

/// The body at an http or https address, following a few redirects. It blocks, and throws the request's error text
/// for anything but success.
std::string Get(const std::string& url, const Limits& limits = {});

}  // namespace Zorvane::Internal::Http
