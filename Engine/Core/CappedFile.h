#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

/// A file of appended lines that cannot fill the disk: at its limit it becomes "<name>.old" and starts anew.
/// Lines that cannot be written are dropped. A link or anything else than a plain file in its place is never
/// followed: it is moved aside to "<name>.bad-N", with a line in the log, and a fresh file made.
class CappedFile {
public:
    explicit CappedFile(std::filesystem::path path, std::uintmax_t limit = 1 << 20);
    CappedFile(const CappedFile&) = delete;
    CappedFile& operator=(const CappedFile&) = delete;
    ~CappedFile();

    void AppendLine(std::string_view line);

private:
    /// Answers where anything else than a plain file in its place was moved, or nothing.
    std::string Open();
    void Close();
    /// Moves what is there aside when it is no plain file, and answers where to; nothing when it has not.
    std::string MoveAsideAnythingElse();

    std::filesystem::path _path;
    std::uintmax_t _limit;     ///< Bytes.
    std::uintmax_t _size = 0;  ///< Bytes written so far.
    int _descriptor = -1;      ///< The open file, -1 when none.
    bool _failed = false;      ///< The last write failed, so the next line opens the file again.
};

}  // namespace Engine
