#pragma once

#include <string>
#include <string_view>

namespace Zorvane {

/// Puts a number into a text at each "{0}" or "{0:pattern}"; "{{" and "}}" are plain braces. A pattern is a picture
/// such as "0", "000", "0.0#" or "#,##0", or a letter and a count of decimals: "F1", or "N0" with thousands grouped.
/// Halves round away from zero. Anything else in braces is an error.
std::string FormatNumber(std::string_view format, float value);

}  // namespace Zorvane
