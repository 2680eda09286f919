#include "Engine/Core/CappedFile.h"

namespace Engine {

CappedFile::CappedFile(std::filesystem::path path, std::uintmax_t limit) : _path(std::move(path)), _limit(limit) {}

void CappedFile::AppendLine(std::string_view line) {
    if (!_stream.is_open() || !_stream) {
        Open();
    }
    if (_size > 0 && _size + line.size() >= _limit) {
        std::error_code ignored;
        std::filesystem::rename(_path, _path.string() + ".old", ignored);
        Open();
    }
    _stream << line << '\n' << std::flush;
    _size += line.size() + 1;
}

void CappedFile::Open() {
    _stream = std::ofstream(_path, std::ios::app);
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(_path, error);
    _size = error ? 0 : size;
}

}  // namespace Engine
