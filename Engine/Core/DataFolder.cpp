#include "Engine/Core/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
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

}  // namespace Engine
