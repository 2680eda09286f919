/*
 * Gives one running copy of the game a folder to itself, by holding a lock on the folder's open
 * descriptor for as long as the object lives. The constructor makes and locks the folder, and
 * `Claim` checks later that the path still leads to the locked one, locking anew if not. Two
 * free-standing helpers choose the default path and read a file up to a size limit.
 */
#include "Engine/Core/DataFolder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace Engine {

DataFolder::DataFolder(std::filesystem::path path) : _path(std::move(path)) {
    if (_path.empty()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "plumwick-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            throw std::runtime_error("Cannot make a folder for this run: " + std::string(std::strerror(errno)));
        }
        _path = pattern;
        _scratch = true;
    }
    std::error_code ignored;  // Without a folder the game still runs; the failed saves are what is logged.
    std::filesystem::create_directories(_path, ignored);
    if (!Lock()) {
        throw std::runtime_error("Another copy of the game is already using " + _path.string());
    }
}

DataFolder::~DataFolder() {
    if (_descriptor >= 0) {
        close(_descriptor);
    }
    if (_scratch) {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
}

// False means that another holder has the lock, and `_descriptor` then stays as it was. A folder
// that cannot be opened still answers true, with `_descriptor` at -1.
bool DataFolder::Lock() {
    const int descriptor = open(_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0 && flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor);
        return false;
    }
    if (_descriptor >= 0) {
        close(_descriptor);
    }
    _descriptor = descriptor;
    return true;
}

bool DataFolder::Claim() {
    struct stat held{};
    struct stat there{};
    // A folder removed and made again has the same path but another inode, and the old lock does
    // not cover it. When they match, locking again would clash with our own descriptor, as flock
    // belongs to each open.
    if (stat(_path.c_str(), &there) == 0 && _descriptor >= 0 && fstat(_descriptor, &held) == 0 &&
        held.st_dev == there.st_dev && held.st_ino == there.st_ino) {
        return true;
    }
    std::error_code ignored;
    std::filesystem::create_directories(_path, ignored);
    return Lock();
}

std::filesystem::path DataFolder::DefaultFor(const std::filesystem::path& name) {
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome == '/') {
        return dataHome / name;
    }
    const char* home = std::getenv("HOME");
    if (!home || *home != '/') {
        // Not the folder the game happens to start in, which would make the progress depend on where that is.
        const passwd* user = getpwuid(getuid());
        home = user && user->pw_dir && *user->pw_dir == '/' ? user->pw_dir : nullptr;
    }
    // Given an empty path, the constructor makes a temporary folder, which the destructor removes.
    return home ? std::filesystem::path(home) / ".local/share" / name : std::filesystem::path();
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
    // One byte over the limit tells a full file from one too large: with a limit of 10, a file of
    // 500 bytes yields 11 and is refused.
    std::string text(limit + 1, '\0');
    stream.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file shorter than the buffer sets both failbit and eofbit, which is the normal end here.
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
