#include "Engine/Core/CappedFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "Engine/Core/AsideName.h"
#include "Engine/Core/Log.h"

namespace Engine {
namespace {

/// Writes all of `text`; false when the system refuses some of it.
bool WriteAll(int descriptor, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = write(descriptor, text.data(), text.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

CappedFile::CappedFile(std::filesystem::path path, std::uintmax_t limit) : _path(std::move(path)), _limit(limit) {}

CappedFile::~CappedFile() {
    Close();
}

void CappedFile::AppendLine(std::string_view line) {
    std::string movedTo;
    if (_descriptor < 0 || _failed) {
        movedTo = Open();
    }
    if (_size > 0 && _size + line.size() >= _limit) {
        std::error_code ignored;
        std::filesystem::rename(_path, _path.string() + ".old", ignored);
        movedTo = Open();
    }
    if (_descriptor < 0) {
        return;
    }
    std::string text(line);
    text += '\n';
    _failed = !WriteAll(_descriptor, text);
    _size += text.size();
    if (!movedTo.empty()) {
        // Once the file is open, as this may be the log's own file.
        Log::Warning("{} was no plain file; it is kept as {}, and a fresh one made", _path.string(), movedTo);
    }
}

void CappedFile::Close() {
    if (_descriptor >= 0) {
        close(_descriptor);
        _descriptor = -1;
    }
}

std::string CappedFile::Open() {
    Close();
    _failed = false;
    std::string movedTo;
    for (int tries = 0; tries < 2; ++tries) {
        _descriptor = open(_path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
        struct stat status{};
        if (_descriptor >= 0 && fstat(_descriptor, &status) == 0 && S_ISREG(status.st_mode)) {
            break;
        }
        Close();  // A link (which the open refuses), a device, a pipe or a folder.
        std::string moved = MoveAsideAnythingElse();
        if (moved.empty()) {
            break;
        }
        movedTo = std::move(moved);
    }
    struct stat status{};
    _size = _descriptor >= 0 && fstat(_descriptor, &status) == 0 ? static_cast<std::uintmax_t>(status.st_size) : 0;
    return movedTo;
}

std::string CappedFile::MoveAsideAnythingElse() {
    std::error_code error;
    const auto type = std::filesystem::symlink_status(_path, error).type();
    if (type == std::filesystem::file_type::not_found || type == std::filesystem::file_type::regular) {
        return {};  // Nothing to move: the file cannot be made or opened, and lines are dropped.
    }
    const std::string aside = AsideFileName(_path.string());
    std::filesystem::rename(_path, aside, error);
    return error ? std::string() : aside;
}

}  // namespace Engine
