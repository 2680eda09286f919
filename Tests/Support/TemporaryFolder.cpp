/*
 * Ties a uniquely named folder on disk to an object's lifetime, with free functions that read,
 * write, copy and lock files at whatever path they are given.
 */
#include "Tests/Support/TemporaryFolder.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "plumwick-XXXXXX";
    // Replaces the six X's in place, so the pattern holds the real name afterwards.
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("Cannot make a temporary folder");
    }
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // Keeps a failed removal from throwing out of the destructor. Immutable files must be made
    // mutable first, or they stay behind.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

std::filesystem::path TemporaryFolder::Write(const std::filesystem::path& file, std::string_view text) const {
    // An absolute path would replace the folder in this join, so the name must be relative.
    WriteFile(_path / file, text);
    return _path / file;
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

void WriteFile(const std::filesystem::path& file, std::string_view text) {
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so a following read sees the text.
    std::ofstream(file, std::ios::binary) << text;
}

void CopyAsLeft(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code missing;
    if (std::filesystem::is_directory(from)) {
        std::filesystem::create_directories(to);
        for (const auto& entry : std::filesystem::directory_iterator(from)) {
            CopyAsLeft(entry.path(), to / entry.path().filename());
        }
    } else if (std::filesystem::copy_file(from, to, missing)) {
        // Must follow the copy, which gives the new file the current time.
        std::filesystem::last_write_time(to, std::filesystem::last_write_time(from));
    }
}

bool SetImmutable(const std::filesystem::path& path, bool immutable) {
    // Opened without waiting, which a pipe or a device would do, and without reading it.
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    int flags = 0;
    // Reads the flags first so that only the immutable bit changes; a failed step skips the rest.
    const bool done = descriptor >= 0 && ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0 &&
                      (flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL,
                       ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0);
    if (descriptor >= 0) {
        close(descriptor);
    }
    return done;
}
