/*
 * Turns sprites, sliced and tiled pictures, layers and text into textured quads for the batcher. A
 * draw call drops what falls outside the current clip, fetches a texture region to suit the
 * magnification, and ends in `AddQuad`, which maps local corners to target pixels. Transform,
 * material and clip stay in force until changed, so they must be set before the shapes they are
 * meant for. Grey, blend and clip are written to the batcher's next state when they change,
 * texture and opacity for each quad.
 */
#include "Engine/Render/Painter.h"

#include "Engine/Render/Font.h"
#include "Engine/Render/Geometry.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/TextLayout.h"
#include "Engine/Render/TextureCache.h"

namespace Engine {
namespace {

using Geometry::CornersOf;
using Geometry::IsEmpty;
using Geometry::PointIn;

/// One of the three stretches into which slicing cuts an axis, in fractions of the rectangle and of the picture.
struct Slice {
    // Not a point: [0] is where the stretch starts and [1] where it ends.
    Vector2 shown;
    Vector2 picture;
};

/// Cuts an axis of `length` of the picture's pixels, and keeps what lies between the two fractions of `part`.
std::vector<Slice> SliceAxis(float length, float pictureLength, Vector2 border, Vector2 part) {
    // Borders too large for the length share it in proportion: 10 and 10 on a length of 10 give a
    // room of 20, so each takes half and the middle vanishes.
    const float room = std::max(length, border[0] + border[1]);
    const std::array shown{0.0f, border[0] / room, 1 - border[1] / room, 1.0f};
    const std::array picture{0.0f, border[0] / pictureLength, 1 - border[1] / pictureLength, 1.0f};
    std::vector<Slice> slices;
    for (std::size_t index = 0; index < 3; ++index) {
        const Vector2 kept{std::max(shown[index], part[0]), std::min(shown[index + 1], part[1])};
        // Also skips stretches of no length, which would divide by zero below.
        if (kept[0] < kept[1]) {
            // Carries the cut over to the picture. With borders of 10, a length of 100, a picture
            // of 40 and a part that ends at 0.5, the middle runs from 0.1 to 0.5 of the rectangle;
            // that is half of it, so the picture goes from 0.25 to 0.5.
            const Vector2 shares = (kept - shown[index]) / (shown[index + 1] - shown[index]);
            slices.push_back({kept, picture[index] + shares * (picture[index + 1] - picture[index])});
        }
    }
    return slices;
}

}  // namespace

// The view must have a size on both axes, as it divides the target's.
Painter::Painter(Batcher& batcher, TextureCache& textures, Rect view, Vector2Int targetSize)
    : _batcher(batcher),
      _textures(textures),
      _viewOrigin(view.min),
      _pixelsPerUnit(Vector2(targetSize) / view.Size()),
      _clips{{Vector2(0), targetSize}} {
    SetTransform(Matrix4(1));
    // State left on the batcher from earlier drawing would otherwise apply to the first quads.
    _batcher.NextState() = {};
}

void Painter::SetTransform(const Matrix4& localToWorld) {
    // Only the origin is moved by the view; the axes are directions and are just scaled. Depth is
    // dropped.
    _origin = (Vector2(localToWorld[3]) - _viewOrigin) * _pixelsPerUnit;
    _xAxis = Vector2(localToWorld[0]) * _pixelsPerUnit;
    _yAxis = Vector2(localToWorld[1]) * _pixelsPerUnit;
}

void Painter::SetMaterial(const Material& material) {
    // The fill stays here, because it changes the geometry and not the batcher's state.
    _material = material;
    _batcher.NextState().grey = material.grey;
    _batcher.NextState().blend = material.blend;
}

void Painter::PushClip(Rect rect) {
    // The box is fixed with the transform of this moment; a later `SetTransform` does not move it.
    // Intersecting with the outer clip means that an inner one cannot widen it.
    _clips.push_back(Geometry::Intersection(_clips.back(), TargetBox(rect)));
    _batcher.NextState().clip = _clips.back();
}

void Painter::PopClip() {
    // The first entry is the whole target and has to stay, since `IsVisible` reads the last one.
    if (_clips.size() == 1) {
        throw std::logic_error("There is no clip to pop");
    }
    _clips.pop_back();
    _batcher.NextState().clip = _clips.size() > 1 ? std::optional(_clips.back()) : std::nullopt;
}

void Painter::DrawSprite(const Sprite* sprite, Rect rect, Color color, Rect part) {
    part = Filled(part);
    if (IsEmpty(part) || !IsVisible(rect, color)) {
        return;
    }
    // The clear margins of a picture change no pixel, and would cost as much to fill as the rest.
    const TextureRegion region = RegionFor(sprite, rect);
    part = Geometry::Intersection(part, region.content);
    if (!IsEmpty(part)) {
        // Place and picture are cut by the same fractions, so what remains neither shifts nor
        // stretches.
        AddRect(region, {PointIn(rect, part.min), PointIn(rect, part.max)}, part, color);
    }
}

void Painter::DrawSliced(const Sprite* sprite, Rect rect, Color color, float unitsPerPixel, Rect part) {
    const Sprite::Margins border = sprite ? sprite->Border() : Sprite::Margins();
    if (border.left + border.bottom + border.right + border.top <= 0 || unitsPerPixel <= 0) {
        // A null sprite has no border and ends up here, so the code below can rely on a sprite.
        // The fill is left to `DrawSprite`.
        DrawSprite(sprite, rect, color, part);
        return;
    }
    if (!IsVisible(rect, color)) {
        return;
    }
    part = Filled(part);
    // In the picture's pixels: 200 local units at 2 units per pixel are 100. A mirrored rectangle
    // has negative sizes, hence the absolute value.
    const Vector2 size = glm::abs(rect.Size()) / unitsPerPixel;
    const Vector2 picture = sprite->PixelSize();
    const auto columns = SliceAxis(size.x, picture.x, {border.left, border.right}, {part.min.x, part.max.x});
    const auto rows = SliceAxis(size.y, picture.y, {border.bottom, border.top}, {part.min.y, part.max.y});
    const TextureRegion region = _textures.ForSprite(*sprite, Magnification(Vector2(unitsPerPixel)));
    for (const Slice& row : rows) {
        for (const Slice& column : columns) {
            AddRect(region,
                    {PointIn(rect, {column.shown[0], row.shown[0]}), PointIn(rect, {column.shown[1], row.shown[1]})},
                    {{column.picture[0], row.picture[0]}, {column.picture[1], row.picture[1]}}, color);
        }
    }
}

void Painter::DrawTiled(const Sprite& sprite, Rect rect, Color color, float unitsPerPixel) {
    if (unitsPerPixel <= 0 || !IsVisible(rect, color)) {
        return;
    }
    // Tiles beyond this are not drawn, which bounds the work when a tile is tiny.
    constexpr int MostTiles = 256;  // Along each axis.
    const Vector2 tile = sprite.PixelSize() * unitsPerPixel;
    const Vector2 tiles = rect.Size() / tile;
    const TextureRegion region = _textures.ForSprite(sprite, Magnification(Vector2(unitsPerPixel)));
    for (int row = 0; row < std::min(Math::CeilToInt(tiles.y), MostTiles); ++row) {
        for (int column = 0; column < std::min(Math::CeilToInt(tiles.x), MostTiles); ++column) {
            const Vector2 from(column, row);
            // The last tile is cut: with 2.5 tiles the third column ends at 2.5 and shows the left
            // half of the picture.
            const Vector2 to = glm::min(from + 1.0f, tiles);
            AddRect(region, {rect.min + from * tile, rect.min + to * tile}, {Vector2(0), to - from}, color);
        }
    }
}

void Painter::DrawText(const TextLayout& layout, Color color) {
    if (layout.style.outlineWidth > 0) {
        // All outlines go first, so that none covers the face of a neighbouring glyph.
        DrawGlyphs(layout, color, true);
    }
    DrawGlyphs(layout, color, false);
}

void Painter::DrawLayer(const PixelLayer& layer, Rect rect, Color color) {
    if (IsVisible(rect, color)) {
        AddRect(_textures.ForLayer(layer), rect, Whole, color);
    }
}

void Painter::DrawCovered(const Sprite& sprite, Rect rect, Color color, const PixelLayer& coverage) {
    if (IsVisible(rect, color)) {
        const unsigned coverageTexture = _textures.ForLayer(coverage).texture;
        const TextureRegion region = RegionFor(&sprite, rect);
        // The sprite's place in its texture goes along with the coverage. It must be set before
        // the quad is added and reset afterwards, or the following quads would be masked too.
        _batcher.NextState().coverage = {coverageTexture, region.uv};
        AddRect(region, rect, Whole, color);
        _batcher.NextState().coverage.reset();
    }
}

Rect Painter::TargetBox(Rect rect) const {
    return Geometry::Transformed(rect, _origin, _xAxis, _yAxis);
}

// The longer of the two sides in target pixels, so that a picture stretched unevenly is sharp
// enough for its larger scale.
float Painter::Magnification(Vector2 localSize) const {
    return std::max(glm::length(_xAxis * localSize.x), glm::length(_yAxis * localSize.y));
}

bool Painter::IsPreparingAhead() const {
    return _textures.IsPreparingAhead();
}

bool Painter::IsVisible(Rect rect, Color color) const {
    // When preparing ahead, hidden shapes must pass as well, or their textures would not be
    // requested.
    return IsPreparingAhead() || (color.a > 0 && !IsEmpty(Geometry::Intersection(TargetBox(rect), _clips.back())));
}

Rect Painter::Filled(Rect part) const {
    if (_material.fillAmount < 1) {
        const Vector2 direction = _material.fillDirection;
        // The stronger axis wins, and a tie goes to the vertical.
        const int axis = std::abs(direction.x) > std::abs(direction.y) ? 0 : 1;
        if (direction[axis] < 0) {
            // Grows from the far end: an amount of 0.25 towards (0, -1) leaves the top quarter,
            // 0.75 to 1. The result may be empty, which callers have to allow for.
            part.min[axis] = std::max(part.min[axis], 1 - _material.fillAmount);
        } else {
            part.max[axis] = std::min(part.max[axis], _material.fillAmount);
        }
    }
    return part;
}

TextureRegion Painter::RegionFor(const Sprite* sprite, Rect rect) {
    // Target pixels for each of the picture's own: 100 pixels over 2 local units, at 100 target
    // pixels a unit, come to 2.
    return sprite ? _textures.ForSprite(*sprite, Magnification(rect.Size() / sprite->PixelSize())) : _textures.White();
}

void Painter::DrawGlyphs(const TextLayout& layout, Color color, bool outlines) {
    const TextStyle& style = layout.style;
    const float pixelSize = Magnification(Vector2(style.fontSize));
    const float outline = outlines ? style.outlineWidth / style.fontSize : 0;
    for (const GlyphQuad& quad : layout.glyphs) {
        // The default is made opaque because the next line applies the alpha of `color`; otherwise
        // 0.5 would fade to 0.25.
        const Color own = outlines ? style.outlineColor : quad.color.value_or(color.WithAlpha(1));
        const Color tint = own.WithAlpha(own.a * color.a);
        const Vector2 origin = quad.corners[0];
        // A generous box round the glyph's corner, tested before any texture is asked for.
        if (!IsVisible({origin - 2 * style.fontSize, origin + 2 * style.fontSize}, tint)) {
            continue;
        }
        // The quad stands for the glyph's exact box, and its picture reaches a little beyond that.
        const Rect ink = Font::Current().GlyphOf(quad.character).box;
        const TextureCache::Glyph glyph = _textures.ForGlyph(quad.character, pixelSize, outline);
        Corners corners = CornersOf(glyph.box);
        for (Vector2& corner : corners) {
            // Shares may fall below 0 or above 1: a box that starts 1 unit left of an ink 10 wide
            // gives -0.1. The corner then lies outside the quad, along its own edges, so slanted
            // quads work too.
            const Vector2 share = (corner - ink.min) / ink.Size();
            corner = origin + (quad.corners[3] - origin) * share.x + (quad.corners[1] - origin) * share.y;
        }
        AddQuad(glyph.region, corners, CornersOf(Whole), tint);
    }
}

void Painter::AddRect(const TextureRegion& region, Rect rect, Rect fractions, Color color) {
    AddQuad(region, CornersOf(rect), CornersOf(fractions), color);
}

void Painter::AddQuad(const TextureRegion& region, const Corners& corners, const Corners& fractions, Color color) {
    if (region.texture == 0) {
        return;  // A picture that is not ready yet.
    }
    const Pixel tint = Pixel::From(color).Premultiplied();
    std::array<Batcher::Vertex, 4> quad;
    for (std::size_t corner = 0; corner < quad.size(); ++corner) {
        quad[corner] = {ToTarget(corners[corner]), PointIn(region.uv, fractions[corner]), tint};
    }
    _batcher.NextState().texture = region.texture;
    // Both the picture and the tint have to be opaque; a faded tint makes even a solid picture
    // translucent.
    _batcher.NextState().opaque = region.opaque && tint.a == 255;
    _batcher.Add(quad);
}

}  // namespace Engine
