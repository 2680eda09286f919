#pragma once

#include <filesystem>

namespace Zorvane::SystemPathUtils {

/// Joins from left to right. An absolute part replaces everything before it.
inline std::filesystem::path Combine(const std::filesystem::path& path1, const std::filesystem::path& path2) {
    return path1 / path2;
}

inline std::filesystem::path Combine(const std::filesystem::path& path1, const std::filesystem::path& path2,
                                     const std::filesystem::path& path3) {
    return path1 / path2 / path3;
}

}  // namespace Zorvane::SystemPathUtils
