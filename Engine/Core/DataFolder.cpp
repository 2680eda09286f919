#include "Engine/Core/DataFolder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace Engine {

DataFolder::DataFolder(std::filesystem::path path) : _path(std::move(path)) {
    std::error_code ignored;  // Without a folder the game still runs; the failed saves are what is logged.
    std::filesystem::create_directories(_path, ignored);
    _descriptor = open(_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_descriptor >= 0 && flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(_descriptor);
        throw std::runtime_error("Another copy of the game is already using " + _path.string());
    }
}

DataFolder::~DataFolder() {
    if (_descriptor >= 0) {
        close(_descriptor);
    }
}

std::filesystem::path DataFolder::DefaultFor(const std::filesystem::path& name) {
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome == '/') {
        return dataHome / name;
    }
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share" / name;
}

std::optional<std::string> ReadOutsideFile(const std::filesystem::path& file, std::size_t limit) {
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    if (status.type() == std::filesystem::file_type::not_found) {
        return std::nullopt;
    }
    if (status.type() != std::filesystem::file_type::regular) {
        throw std::runtime_error(fmt::format("{} is not a plain file", file.filename().string()));
    }
    std::ifstream stream(file, std::ios::binary);
    std::string text(limit + 1, '\0');
    stream.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (stream.bad() || (!stream && !stream.eof())) {
        throw std::runtime_error(fmt::format("Cannot read {}", file.filename().string()));
    }
    text.resize(static_cast<std::size_t>(stream.gcount()));
    if (text.size() > limit) {
        throw std::runtime_error(fmt::format("{} is larger than {} bytes", file.filename().string(), limit));
    }
    return text;
}

}  // namespace Engine
