#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "Engine/Core/Math.h"

namespace Engine {

struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    static Pixel From(Color color);
    Color ToColor() const { return Color{1.0f * r, 1.0f * g, 1.0f * b, 1.0f * a} * (1.0f / 255); }
    Pixel Premultiplied() const;
    Pixel Unpremultiplied() const;
    bool operator==(const Pixel&) const = default;
};

/// A 32-bit picture in main memory, not premultiplied. As on the screen, (0, 0) is its bottom left.
class Texture2D {
public:
    static constexpr int LargestSide = 8192;

    Texture2D() = default;
    explicit Texture2D(Vector2Int size, Pixel fill = {});

    /// Reads a PNG or JPEG file, or an SVG file at its own size.
    static Texture2D Load(const std::filesystem::path& file);

    /// Rasterises an SVG document, undistorted, to the largest size that fits into `size`.
    static Texture2D FromSvg(const std::string& svg, Vector2Int size);

    Vector2Int Size() const { return _size; }
    int Width() const { return _size.x; }
    int Height() const { return _size.y; }

    /// A place outside the picture throws.
    Pixel GetPixel(int x, int y) const { return _pixels[IndexOf(x, y)]; }
    void SetPixel(int x, int y, Pixel pixel) { _pixels[IndexOf(x, y)] = pixel; }

    /// Row by row from the bottom.
    std::span<Pixel> Pixels() { return _pixels; }
    std::span<const Pixel> Pixels() const { return _pixels; }

    /// The ever smaller copies down to one pixel, if it has them. It is then drawn with trilinear filtering.
    const std::vector<Texture2D>& MipMaps() const { return _mipMaps; }
    void UpdateMipMaps();

    /// The bytes of a PNG file.
    std::string EncodeToPng() const;
    void SavePng(const std::filesystem::path& file) const;

private:
    std::size_t IndexOf(int x, int y) const;
    Texture2D Halved() const;

    Vector2Int _size{0};
    std::vector<Pixel> _pixels;
    std::vector<Texture2D> _mipMaps;
};

}  // namespace Engine
