/*
 * Makes pictures of any size from one of two sources, an SVG document or a texture; each
 * constructor sets just one of them, and Rasterize chooses its path by that. The outline is traced
 * from such a raster on first use and then kept.
 */
#include "Engine/Render/Sprite.h"

#include <fmt/format.h>

#include "Engine/Content/Json.h"
#include "Engine/Core/System.h"
#include "Engine/Render/OutlineTracer.h"
#include "Engine/Render/PictureId.h"
#include "Engine/Render/RasterQueue.h"

namespace Engine {

Sprite::Sprite(const AssetFile& file) : _id(NewPictureId()) {
    try {
        _svg = std::make_shared<const SvgDocument>(file.ReadAll());
        _pixelSize = _svg->Size();
        // A missing attribute gives an empty list and leaves the default, whereas a wrong count of
        // numbers throws.
        if (const auto pivot = _svg->Numbers("data-pivot", 2); !pivot.empty()) {
            _pivot = {pivot[0], pivot[1]};
        }
        if (const auto border = _svg->Numbers("data-border", 4); !border.empty()) {
            _border = {border[0], border[1], border[2], border[3]};
        }
    } catch (const std::invalid_argument& error) {
        throw ContentError(fmt::format("{}: {}", file.path, error.what()));
    }
}

// Members are initialised in the order of their declaration, so `_texture` must stay declared
// before `_pixelSize`, which reads it.
Sprite::Sprite(Texture2D texture, Vector2 pivot, float pixelsPerUnit)
    : _id(NewPictureId()),
      _texture(std::move(texture)),
      _pixelSize(_texture->Size()),
      _pivot(pivot),
      _pixelsPerUnit(pixelsPerUnit) {
    if (_texture->Pixels().empty() || pixelsPerUnit <= 0) {
        throw std::invalid_argument("A sprite needs a size");
    }
}

const std::vector<std::vector<Vector2>>& Sprite::Outline() const {
    if (!_outline) {
        constexpr float TracedSide = 160;
        // The longer side is traced at 160 pixels: a picture of 640 by 320 is scaled by 0.25 to
        // 160 by 80.
        const Vector2Int size = SizeAt(TracedSide / std::max(_pixelSize.x, _pixelSize.y));
        _outline = TraceOutlines(Rasterize(size));
        for (auto& polygon : *_outline) {
            for (Vector2& point : polygon) {
                // From raster pixels to a share of the size, then to world units from the pivot:
                // with the pivot at 0.5, x = 40 of 160 lands at -0.25 of the width.
                point = (point / Vector2(size) - _pivot) * Size();
            }
        }
    }
    return *_outline;
}

Texture2D Sprite::Rasterize(Vector2Int size) const {
    if (_svg) {
        return _svg->Rasterize(size, &Shared<RasterQueue>());
    }
    Texture2D picture(size);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // The half moves the sample to the pixel's centre: in a width of 4, x = 0 reads at
            // 0.125.
            picture.SetPixel(x, y, _texture->Sample((Vector2(x, y) + 0.5f) / Vector2(size)));
        }
    }
    return picture;
}

std::function<Texture2D()> Sprite::RasterizeJob(Vector2Int size, RasterQueue& queue) const {
    if (!_svg) {
        throw std::logic_error("Only a sprite from an SVG file is rasterised later");
    }
    // The queue outlives its jobs.
    return [svg = _svg, size, &queue] { return svg->Rasterize(size, &queue); };
}

Vector2Int Sprite::SizeAt(float scale) const {
    const Vector2 size = _pixelSize * scale;
    // At least one pixel on each axis, or a thin picture at a small scale would round to nothing.
    return glm::max(Vector2Int(Math::RoundToInt(size.x), Math::RoundToInt(size.y)), 1);
}

}  // namespace Engine
