/*
 * Finds a free name by trying numbered suffixes until a test, the caller's or a look at the disk,
 * finds one unused.
 */
#include "Engine/Core/AsideName.h"

#include <fmt/format.h>

#include <filesystem>

namespace Engine {

std::string AsideName(std::string_view name, const std::function<bool(const std::string&)>& taken, bool plainFirst) {
    std::string aside = plainFirst ? fmt::format("{}.bad", name) : fmt::format("{}.bad-1", name);
    for (int number = 2; taken(aside); ++number) {
        aside = fmt::format("{}.bad-{}", name, number);
    }
    return aside;
}

std::string AsideFileName(const std::string& path) {
    return AsideName(path, [](const std::string& aside) {
        std::error_code error;
        // An entry whose status cannot be read counts as taken, so its name is passed over.
        return std::filesystem::symlink_status(aside, error).type() != std::filesystem::file_type::not_found;
    });
}

}  // namespace Engine
