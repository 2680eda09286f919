#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// Whole files, for tools that change what people wrote. Failures throw `std::filesystem::filesystem_error`.
namespace Zorvane::Internal::Files {

std::string Read(const std::filesystem::path& file);

/// Writes beside the file and then renames, so that it is never seen half-written and is untouched after an error.
/// It keeps its permissions, and a link to it stays a link.
void Replace(const std::filesystem::path& file, std::string_view bytes);

std::string_view WithoutByteOrderMark(std::string_view text);

/// Without their ends, "\n" or "\r\n". The end of the last line begins no further one.
std::vector<std::string_view> SplitLines(std::string_view text);

}  // namespace Zorvane::Internal::Files
