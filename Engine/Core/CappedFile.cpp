#include "Engine/Core/CappedFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "Engine/Core/AsideName.h"
#include "Engine/Core/DataFolder.h"
#include "Engine/Core/Log.h"

namespace Engine {
namespace {

constexpr int Flags = O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;

}  // namespace

CappedFile::CappedFile(std::filesystem::path path, std::uintmax_t limit)
    : _path(std::move(path)), _name(_path.string()), _limit(limit) {}

CappedFile::CappedFile(const DataFolder& folder, std::string name, std::uintmax_t limit)
    : _folder(&folder), _path(folder.Path() / name), _name(std::move(name)), _limit(limit) {}

CappedFile::~CappedFile() {
    Close();
}

void CappedFile::AppendLine(std::string_view line) {
    std::string notice;
    if (_failed || !StillOurs()) {
        // Never opened, a write that failed, or the file removed, linked or replaced since.
        if (std::string movedTo = Open(); !movedTo.empty()) {
            notice =
                fmt::format("{} was no plain file; it is kept as {}, and a fresh one made", _path.string(), movedTo);
        }
    }
    if (_descriptor >= 0 && !_full && _size > 0 && _size + line.size() >= _limit) {
        if (std::string trouble = StartAnew(); !trouble.empty()) {
            notice = std::move(trouble);
        }
    }
    if (_descriptor >= 0 && !_full) {
        std::string text = _midLine ? "\n" : "";
        text += line;
        text += '\n';
        _failed = !WriteWhole(text);
    }
    if (!notice.empty()) {
        // Once the line is written, as this may be the log's own file.
        Log::Warning("{}", notice);
    }
}

int CappedFile::Folder() const {
    return _folder ? _folder->Descriptor() : AT_FDCWD;
}

bool CappedFile::StillOurs() {
    struct stat status{};
    if (_descriptor < 0 || fstat(_descriptor, &status) != 0 || !S_ISREG(status.st_mode) || status.st_nlink != 1) {
        return false;
    }
    _size = static_cast<std::uintmax_t>(status.st_size);
    return true;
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
    _full = false;
    std::string movedTo;
    for (int tries = 0; tries < 2; ++tries) {
        // Read too, to see how the file ends; one that may only be written is written all the same.
        _descriptor = openat(Folder(), _name.c_str(), O_RDWR | Flags, 0644);
        if (_descriptor < 0 && errno == EACCES) {
            _descriptor = openat(Folder(), _name.c_str(), O_WRONLY | Flags, 0644);
        }
        if (StillOurs()) {
            break;
        }
        Close();  // A link (which the open refuses), a second name of the file, a device, a pipe or a folder.
        std::string moved = MoveAsideAnythingElse(_name);
        if (moved.empty()) {
            break;
        }
        movedTo = std::move(moved);
    }
    char last = '\n';
    _midLine = _descriptor >= 0 && _size > 0 && pread(_descriptor, &last, 1, static_cast<off_t>(_size - 1)) == 1 &&
               last != '\n';
    return movedTo;
}

std::string CappedFile::MoveAsideAnythingElse(const std::string& name) {
    struct stat status{};
    if (fstatat(Folder(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 ||
        (S_ISREG(status.st_mode) && status.st_nlink == 1)) {
        return {};  // Nothing to move: the file cannot be made or opened, and lines are dropped.
    }
    const std::string aside = AsideName(name, [this](const std::string& taken) {
        struct stat ignored{};
        return fstatat(Folder(), taken.c_str(), &ignored, AT_SYMLINK_NOFOLLOW) == 0 || errno != ENOENT;
    });
    if (renameat(Folder(), name.c_str(), Folder(), aside.c_str()) != 0) {
        return {};
    }
    return _folder ? (_folder->Path() / aside).string() : aside;
}

std::string CappedFile::StartAnew() {
    const std::string old = _name + ".old";
    const auto renamed = [&] { return renameat(Folder(), _name.c_str(), Folder(), old.c_str()) == 0; };
    if (renamed()) {
        Open();
        return {};
    }
    const std::string reason = std::strerror(errno);
    // A folder or the like in the way of ".old" is moved aside, as one in the place of the file itself would be.
    if (const std::string movedTo = MoveAsideAnythingElse(old); !movedTo.empty() && renamed()) {
        Open();
        return fmt::format("{}.old was no plain file; it is kept as {}", _path.string(), movedTo);
    }
    // The lines so far make way in place: the limit holds whatever the folder allows. Where the file cannot even be
    // emptied, the lines are dropped until it is made again.
    _full = ftruncate(_descriptor, 0) != 0;
    if (!_full) {
        _size = 0;
        _midLine = false;
    }
    if (std::exchange(_toldRename, true)) {
        return {};
    }
    return fmt::format("Cannot rename {} to {}.old ({}); {}", _path.string(), _path.filename().string(), reason,
                       _full ? "it cannot be emptied either, and the lines that follow are dropped"
                             : "its lines start again in its place each time it is full");
}

bool CappedFile::WriteWhole(const std::string& text) {
    std::string_view rest = text;
    while (!rest.empty()) {
        const ssize_t written = write(_descriptor, rest.data(), rest.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            // Half a line would glue the next line to it, even the next start's. Should this fail too, the next
            // open sees the torn end and begins on a new line.
            if (rest.size() != text.size() && ftruncate(_descriptor, static_cast<off_t>(_size)) != 0) {
                _midLine = true;
            }
            return false;
        }
        rest.remove_prefix(static_cast<std::size_t>(written));
    }
    _size += text.size();
    _midLine = false;
    return true;
}

}  // namespace Engine
