#pragma once

#include <string>

namespace Engine {

/// The calls that led here, innermost first, as indented lines of addresses that `addr2line` resolves.
std::string CaptureStackTrace();

}  // namespace Engine
