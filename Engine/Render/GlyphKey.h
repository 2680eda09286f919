#pragma once

#include <cstdint>
#include <stdexcept>

namespace Engine {

/// A glyph of the font as the texture cache keeps it, packed into one number and read back from it.
struct GlyphKey {
    char32_t character = 0;
    int size = 0;     ///< Pixels of its em, 0 to 65,535.
    int outline = 0;  ///< Pixels; 0 for none, up to 65,535.

    std::uint64_t Packed() const {
        constexpr int Most = 0xffff;
        if (size < 0 || size > Most || outline < 0 || outline > Most) {
            throw std::out_of_range("A glyph's size and outline are 0 to 65,535 pixels");
        }
        return std::uint64_t{character} << 32 | static_cast<std::uint64_t>(size) << 16 |
               static_cast<std::uint64_t>(outline);
    }

    static GlyphKey Unpacked(std::uint64_t packed) {
        return {static_cast<char32_t>(packed >> 32), static_cast<int>(packed >> 16 & 0xffff),
                static_cast<int>(packed & 0xffff)};
    }

    bool operator==(const GlyphKey&) const = default;
};

}  // namespace Engine
