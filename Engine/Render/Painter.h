#pragma once

#include <array>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Render/Material.h"

namespace Engine {

class Batcher;
class PixelLayer;
class Sprite;
class TextureCache;
struct TextLayout;
struct TextureRegion;

/// What renderers draw with. Shapes are given in a local space and appear in the order of the calls; a null sprite is
/// plain white, and a rectangle with its ends swapped mirrors the picture. Pictures are rasterised to suit the size at
/// which they come out.
class Painter {
public:
    /// Bottom left, top left, top right, bottom right.
    using Corners = std::array<Vector2, 4>;

    static constexpr Rect Whole{{0, 0}, {1, 1}};

    /// Shows the `view` of the world on a target of that many pixels.
    Painter(Batcher& batcher, TextureCache& textures, Rect view, Vector2Int targetSize);

    /// From the local space of the following calls to the world.
    void SetTransform(const Matrix4& localToWorld);
    void SetMaterial(const Material& material);

    /// Until the matching `PopClip`, nothing shows outside the upright box round this local rectangle. Clips nest.
    void PushClip(Rect rect);
    void PopClip();

    /// Stretches the sprite over `rect`. Only the `part` of both (fractions from the bottom left) is drawn.
    void DrawSprite(const Sprite* sprite, Rect rect, Color color, Rect part = Whole);

    /// The same, but the sprite's border keeps its size, at `unitsPerPixel` local units for each of its pixels. It
    /// shrinks where the rectangle is too small for it.
    void DrawSliced(const Sprite* sprite, Rect rect, Color color, float unitsPerPixel = 1, Rect part = Whole);

    /// Repeats the sprite from the bottom left of `rect`.
    void DrawTiled(const Sprite& sprite, Rect rect, Color color, float unitsPerPixel = 1);

    /// `color` is for the glyphs without a colour tag; its alpha fades all of them and the outline.
    void DrawText(const TextLayout& layout, Color color);

    /// Stretches a picture that changes over `rect`.
    void DrawLayer(const PixelLayer& layer, Rect rect, Color color);

    /// While pictures are prepared ahead, whatever is hidden is drawn too: out of sight, clear, inactive or disabled.
    bool IsPreparingAhead() const;

    /// Draws the sprite as far as `coverage`, stretched over it, is opaque.
    void DrawCovered(const Sprite& sprite, Rect rect, Color color, const PixelLayer& coverage);

private:
    Vector2 ToTarget(Vector2 local) const { return _origin + _xAxis * local.x + _yAxis * local.y; }
    Rect TargetBox(Rect rect) const;
    float Magnification(Vector2 localSize) const;
    bool IsVisible(Rect rect, Color color) const;
    Rect Filled(Rect part) const;
    TextureRegion RegionFor(const Sprite* sprite, Rect rect);
    void DrawGlyphs(const TextLayout& layout, Color color, bool outlines);
    void AddRect(const TextureRegion& region, Rect rect, Rect fractions, Color color);
    void AddQuad(const TextureRegion& region, const Corners& corners, const Corners& fractions, Color color);

    Batcher& _batcher;
    TextureCache& _textures;
    Vector2 _viewOrigin;     ///< World units: the view's bottom left.
    Vector2 _pixelsPerUnit;  ///< The target's pixels for each world unit, on each axis.
    Vector2 _origin{0};      ///< With the two axes: the local space in the target's pixels.
    Vector2 _xAxis{1, 0};    ///< The target's pixels for one local unit along the local x.
    Vector2 _yAxis{0, 1};    ///< The target's pixels for one local unit along the local y.
    Material _material;
    std::vector<Rect> _clips;  ///< In the target's pixels; the first is the whole target.
};

}  // namespace Engine
