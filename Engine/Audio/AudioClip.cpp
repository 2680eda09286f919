#include "Engine/Audio/AudioClip.h"

#include <cstdint>
#include <string_view>

#include "Engine/Content/Json.h"

namespace Engine {
namespace {

/// The little-endian number `offset` bytes after `mark`; 0 when the mark was not found or the bytes end too soon.
std::uint64_t NumberAfter(std::string_view bytes, std::size_t mark, std::size_t offset, std::size_t size) {
    std::uint64_t number = 0;
    if (mark != std::string_view::npos && mark + offset + size <= bytes.size()) {
        for (std::size_t index = size; index-- > 0;) {
            number = number << 8 | static_cast<unsigned char>(bytes[mark + offset + index]);
        }
    }
    return number;
}

}  // namespace

float AudioClip::Length() const {
    if (!_length) {
        // The stream's first packet gives the sample rate, and its last page the number of samples.
        const std::string bytes = _file.ReadAll();
        const std::uint64_t rate = NumberAfter(bytes, bytes.find("\x01vorbis"), 12, 4);
        const std::uint64_t samples = NumberAfter(bytes, bytes.rfind(std::string_view("OggS\0", 5)), 6, 8);
        if (rate == 0 || samples == 0) {
            throw ContentError(_file.path + ": not an Ogg Vorbis sound");
        }
        _length = static_cast<float>(samples) / static_cast<float>(rate);
    }
    return *_length;
}

}  // namespace Engine
