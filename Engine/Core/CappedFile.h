#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace Engine {

/// A file of appended lines that cannot fill the disk: at its limit it becomes "<name>.old" and starts anew.
/// Lines that cannot be written are dropped.
class CappedFile {
public:
    explicit CappedFile(std::filesystem::path path, std::uintmax_t limit = 1 << 20);

    void AppendLine(std::string_view line);

private:
    void Open();

    std::filesystem::path _path;
    std::uintmax_t _limit;     ///< Bytes.
    std::uintmax_t _size = 0;  ///< Bytes written so far.
    std::ofstream _stream;
};

}  // namespace Engine
