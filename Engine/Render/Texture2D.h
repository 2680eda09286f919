#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "Engine/Core/Math.h"

struct SDL_Surface;

namespace Engine {

struct Pixel {
    std::uint8_t r = 0;  ///< 0 to 255.
    std::uint8_t g = 0;  ///< 0 to 255.
    std::uint8_t b = 0;  ///< 0 to 255.
    std::uint8_t a = 0;  ///< 0 to 255; 0 is clear.

    static Pixel From(Color color);
    Color ToColor() const { return Color{1.0f * r, 1.0f * g, 1.0f * b, 1.0f * a} * (1.0f / 255); }
    Pixel Premultiplied() const { return a == 255 ? *this : Pixel{Scale(r, a), Scale(g, a), Scale(b, a), a}; }
    Pixel Unpremultiplied() const;
    bool operator==(const Pixel&) const = default;

    /// The product of two channels.
    static std::uint8_t Scale(std::uint8_t value, std::uint8_t by) { return (value * by + 127) / 255; }
};

/// A 32-bit picture in main memory, not premultiplied. As on the screen, (0, 0) is its bottom left.
class Texture2D {
public:
    static constexpr int LargestSide = 8192;

    Texture2D() = default;
    explicit Texture2D(Vector2Int size, Pixel fill = {});

    /// Reads a PNG or JPEG file, or an SVG file at its own size.
    static Texture2D Load(const std::filesystem::path& file);

    /// Copies a surface, and frees it. Null throws the library's last error.
    static Texture2D FromSurface(SDL_Surface* surface);

    Vector2Int Size() const { return _size; }
    int Width() const { return _size.x; }
    int Height() const { return _size.y; }

    /// A place outside the picture throws.
    Pixel GetPixel(int x, int y) const { return _pixels[IndexOf(x, y)]; }
    void SetPixel(int x, int y, Pixel pixel) { _pixels[IndexOf(x, y)] = pixel; }

    /// Row by row from the bottom.
    std::span<Pixel> Pixels() { return _pixels; }
    std::span<const Pixel> Pixels() const { return _pixels; }

    /// The pixel at a place given as fractions of the size; the nearest one for a place outside.
    Pixel Sample(Vector2 fractions) const;

    /// A copy of a part, which must lie within it.
    Texture2D Cropped(Vector2Int corner, Vector2Int size) const;

    /// The ever smaller copies down to one pixel, if it has them. It is then drawn with trilinear filtering.
    const std::vector<Texture2D>& MipMaps() const { return _mipMaps; }
    void UpdateMipMaps();

    /// The bytes of a PNG file.
    std::string EncodeToPng() const;
    void SavePng(const std::filesystem::path& file) const;

private:
    std::size_t IndexOf(int x, int y) const;
    Texture2D Halved() const;

    Vector2Int _size{0};  ///< Pixels.
    std::vector<Pixel> _pixels;
    std::vector<Texture2D> _mipMaps;
};

}  // namespace Engine
