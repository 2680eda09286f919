#pragma once

#include <cstdint>
#include <span>

#include "Engine/Render/Texture2D.h"

namespace Engine {

/// A premultiplied picture on the graphics side, filtered linearly.
class GpuTexture {
public:
    /// Its pixels are undefined until they are written. With several levels, it is filtered trilinearly.
    explicit GpuTexture(Vector2Int size, int levels = 1);
    GpuTexture(const GpuTexture&) = delete;
    ~GpuTexture();

    unsigned Name() const { return _name; }
    Vector2Int Size() const { return _size; }
    std::size_t Bytes() const { return sizeof(Pixel) * _size.x * _size.y; }

    /// Takes the picture's pixels, which it premultiplies unless they are already, with their bottom left at `corner`.
    void Write(Texture2D picture, Vector2Int corner = {0, 0}, int level = 0, bool premultiplied = false);

    /// Copies the other's first level to the bottom left of this one's, on the graphics side.
    void CopyFrom(const GpuTexture& other);

    /// A count of the textures made, written to and deleted so far: while it stays the same, every texture holds the
    /// pixels it held.
    static std::uint64_t Writes() { return _writes; }

private:
    static inline std::uint64_t _writes = 0;  ///< Only the thread that draws changes textures.

    unsigned _name = 0;  ///< A GL texture name; 0 is none.
    Vector2Int _size;    ///< Pixels.
};

/// Somewhere other than the window to draw to, with a stencil for masks.
class RenderTarget {
public:
    explicit RenderTarget(Vector2Int size);
    RenderTarget(const RenderTarget&) = delete;
    ~RenderTarget();

    unsigned Framebuffer() const { return _framebuffer; }
    Vector2Int Size() const { return _color.Size(); }

private:
    GpuTexture _color;
    unsigned _stencil = 0;      ///< A GL renderbuffer name.
    unsigned _framebuffer = 0;  ///< A GL framebuffer name.
};

}  // namespace Engine
