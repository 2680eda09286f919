/*
 * Moves pictures between files, SDL surfaces and the texture's own rows, and derives crops and
 * mip-maps from them. SDL's rows run from the top and the texture's from the bottom, so both
 * loading and encoding flip them through `RowFromBottom`. Access by coordinates goes through
 * `IndexOf`, which throws for a place outside. Changing pixels leaves existing mip-maps as they
 * were, so `UpdateMipMaps` has to run after the last change.
 */
#include "Engine/Render/Texture2D.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>

namespace Engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Own(SDL_Surface* surface) {
    if (!surface) {
        throw std::runtime_error(SDL_GetError());
    }
    return {surface, &SDL_FreeSurface};
}

/// A surface's rows run from the top.
void* RowFromBottom(const SDL_Surface& surface, int y) {
    // Steps by `pitch`, since a surface may pad its rows beyond the width.
    return static_cast<char*>(surface.pixels) + static_cast<std::ptrdiff_t>(surface.h - 1 - y) * surface.pitch;
}

std::uint8_t ToByte(float channel) {
    // NaN fails the comparison and becomes 0, so `lround` never sees it. 0.5 gives 127.5, which
    // rounds to 128.
    return channel > 0 ? static_cast<std::uint8_t>(std::lround(std::min(channel, 1.0f) * 255)) : 0;
}

}  // namespace

Pixel Pixel::From(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Pixel Pixel::Unpremultiplied() const {
    // Zero alpha would divide by zero below, and full alpha changes nothing.
    if (a == 0 || a == 255) {
        return *this;
    }
    const auto divide = [this](int value) {
        // Half of `a` is added to round to nearest: 64 at alpha 128 gives 16384 / 128 = 128. The
        // cap catches a channel greater than its alpha.
        return static_cast<std::uint8_t>(std::min(255, (value * 255 + a / 2) / a));
    };
    return {divide(r), divide(g), divide(b), a};
}

Texture2D::Texture2D(Vector2Int size, Pixel fill) : _size(size) {
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > LargestSide) {
        throw std::invalid_argument(fmt::format("A texture cannot be {} x {} pixels", size.x, size.y));
    }
    _pixels.assign(static_cast<std::size_t>(size.x) * size.y, fill);
}

Texture2D Texture2D::Load(const std::filesystem::path& file) {
    try {
        return FromSurface(IMG_Load(file.c_str()));
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("Cannot read the picture {}: {}", file.string(), error.what()));
    }
}

Texture2D Texture2D::FromSurface(SDL_Surface* surface) {
    // Owned before anything can throw, so the surface is freed on every path.
    Surface source = Own(surface);
    if (source->format->format != SDL_PIXELFORMAT_RGBA32) {
        // RGBA32 has the bytes in the order of `Pixel`'s fields, which lets whole rows be copied.
        source = Own(SDL_ConvertSurfaceFormat(source.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    Texture2D texture({source->w, source->h});
    for (int y = 0; y < source->h; ++y) {
        std::memcpy(&texture._pixels[texture.IndexOf(0, y)], RowFromBottom(*source, y), source->w * sizeof(Pixel));
    }
    return texture;
}

Pixel Texture2D::Sample(Vector2 fractions) const {
    const Vector2 place = fractions * Vector2(_size);
    // With a width of 4, 0.5 gives column 2, and 1 gives 4, clamped to 3.
    return GetPixel(std::clamp(Math::TruncateToInt(place.x), 0, std::max(0, _size.x - 1)),
                    std::clamp(Math::TruncateToInt(place.y), 0, std::max(0, _size.y - 1)));
}

Texture2D Texture2D::Cropped(Vector2Int corner, Vector2Int size) const {
    Texture2D part(size);
    for (int y = 0; y < size.y; ++y) {
        // The end is the last pixel plus one, because `IndexOf` would throw for a place just past
        // the texture's edge.
        std::copy(&_pixels[IndexOf(corner.x, corner.y + y)], &_pixels[IndexOf(corner.x + size.x - 1, corner.y + y)] + 1,
                  &part._pixels[part.IndexOf(0, y)]);
    }
    return part;
}

void Texture2D::UpdateMipMaps() {
    _mipMaps.clear();
    // `last` is set anew after each push, which may have moved the vector's elements. 5 x 3 gives
    // 2 x 1, then 1 x 1.
    for (const Texture2D* last = this; last->_pixels.size() > 1; last = &_mipMaps.back()) {
        _mipMaps.push_back(last->Halved());
    }
}

std::string Texture2D::EncodeToPng() const {
    const Surface surface = Own(SDL_CreateRGBSurfaceWithFormat(0, _size.x, _size.y, 32, SDL_PIXELFORMAT_RGBA32));
    for (int y = 0; y < _size.y; ++y) {
        std::memcpy(RowFromBottom(*surface, y), &_pixels[IndexOf(0, y)], _size.x * sizeof(Pixel));
    }

    std::string bytes;
    SDL_RWops stream{};
    stream.hidden.unknown.data1 = &bytes;
    stream.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    // SDL_FALSE leaves the stream open, as it has no close function to call.
    if (IMG_SavePNG_RW(surface.get(), &stream, SDL_FALSE) != 0) {
        throw std::runtime_error(SDL_GetError());
    }
    return bytes;
}

void Texture2D::SavePng(const std::filesystem::path& file) const {
    const std::string bytes = EncodeToPng();
    // Flushed inside the condition, so that a failed write shows here and not unnoticed in the
    // destructor.
    if (!(std::ofstream(file, std::ios::binary) << bytes << std::flush)) {
        throw std::runtime_error("Cannot write " + file.string());
    }
}

std::size_t Texture2D::IndexOf(int x, int y) const {
    if (x < 0 || y < 0 || x >= _size.x || y >= _size.y) {
        throw std::out_of_range(fmt::format("Pixel ({}, {}) is outside a {} x {} texture", x, y, _size.x, _size.y));
    }
    return static_cast<std::size_t>(y) * _size.x + x;
}

Texture2D Texture2D::Halved() const {
    Texture2D half(glm::max(_size / 2, 1));
    for (int y = 0; y < half.Height(); ++y) {
        for (int x = 0; x < half.Width(); ++x) {
            // Weighted by alpha, or the colour of clear pixels would seep into the edges.
            Color sum{0, 0, 0, 0};
            for (int corner = 0; corner < 4; ++corner) {
                // Clamped for a side of one pixel, whose only row or column then counts twice.
                const Vector2Int at = glm::min(Vector2Int(2 * x + corner % 2, 2 * y + corner / 2), _size - 1);
                const Color color = GetPixel(at.x, at.y).ToColor();
                sum = sum + color.WithAlpha(1) * color.a;
            }
            if (sum.a > 0) {
                // Colour is divided by the summed alpha, but alpha by four: one opaque red pixel
                // among three clear ones gives pure red at alpha 64.
                half.SetPixel(x, y, Pixel::From((sum * (1 / sum.a)).WithAlpha(sum.a / 4)));
            }
        }
    }
    return half;
}

}  // namespace Engine
