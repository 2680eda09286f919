#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

class DataFolder;

/// A file of appended lines that cannot fill the disk: at its limit it becomes "<name>.old" and starts anew, and
/// where that rename fails it starts anew in its place. A line is written whole or not at all: a write that the disk
/// cuts short is taken back, and after a line torn by anyone else the next one begins on a line of its own. A link, a
/// file with a second name (a hard link) or anything else than a plain file in its place is never written to: it is
/// moved aside to "<name>.bad-N", with a line in the log, and a fresh file made. A file removed while it is open is
/// made again.
class CappedFile {
public:
    explicit CappedFile(std::filesystem::path path, std::uintmax_t limit = 1 << 20);
    /// A file in the data folder: it is only ever made in the folder that `folder` holds now, so after the folder is
    /// removed it is made again once the folder is there again, and never in another copy's.
    CappedFile(const DataFolder& folder, std::string name, std::uintmax_t limit = 1 << 20);
    CappedFile(const CappedFile&) = delete;
    CappedFile& operator=(const CappedFile&) = delete;
    ~CappedFile();

    void AppendLine(std::string_view line);

private:
    /// The folder's descriptor, or the working folder's, to which `_name` is relative.
    int Folder() const;
    /// True when the open file is still the one plain file of that name.
    bool StillOurs();
    /// Answers where anything else than a plain file in its place was moved, or nothing.
    std::string Open();
    void Close();
    /// Moves what is there aside when it is no plain file of one name, and answers where to; nothing when it has not.
    std::string MoveAsideAnythingElse(const std::string& name);
    /// At the limit: answers what to log, or nothing.
    std::string StartAnew();
    /// Writes the text whole, or takes back what was written of it; false when it is not written.
    bool WriteWhole(const std::string& text);

    const DataFolder* _folder = nullptr;
    std::filesystem::path _path;  ///< For messages.
    std::string _name;            ///< Relative to `Folder()`.
    std::uintmax_t _limit;        ///< Bytes.
    std::uintmax_t _size = 0;     ///< Bytes in the file.
    int _descriptor = -1;         ///< The open file, -1 when none.
    bool _failed = false;         ///< The last write failed, so the next line opens the file again.
    bool _midLine = false;        ///< The file does not end with a whole line.
    bool _full = false;           ///< At the limit, and neither renamed nor emptied: lines are dropped.
    bool _toldRename = false;     ///< The rename to ".old" failed once, and that was logged.
};

}  // namespace Engine
