/*
 * Paints and erases on a pixel layer that stands in for the sprite once it exists. Both go through
 * Apply, which makes the layer from the sprite at the first stroke and then leaves the dabs to the
 * base class, passing the function that mixes each pixel. Until then the sprite itself is drawn.
 */
#include "Engine/Surface/PaintSurface.h"

#include "Engine/Render/Painter.h"

namespace Engine {
namespace {

constexpr float LongestLayerSide = 1024;

constexpr auto Painted = [](Vector2Int /*place*/, Pixel present, Pixel brush) {
    if (brush.a == 255) {
        return brush;  // Nothing shows through.
    }
    // Colours are weighted by their alpha before they are added, so the hidden colour of a clear
    // pixel does not tint the result.
    const Pixel top = brush.Premultiplied();
    const Pixel below = present.Premultiplied();
    const auto over = [&](std::uint8_t Pixel::* channel) -> std::uint8_t {
        return top.*channel + Pixel::Scale(below.*channel, 255 - top.a);
    };
    return Pixel{over(&Pixel::r), over(&Pixel::g), over(&Pixel::b), over(&Pixel::a)}.Unpremultiplied();
};

constexpr auto Erased = [](Vector2Int /*place*/, Pixel present, Pixel brush) {
    // Caps the alpha instead of subtracting, so overlapping dabs do not wear it down: a brush
    // alpha of 100 turns 200 into 155, and a second dab leaves 155.
    present.a = std::min<std::uint8_t>(present.a, 255 - brush.a);
    return present;
};

}  // namespace

template <class Mix>
bool PaintSurface::Apply(const Brush& brush, Vector2 worldPoint, Mix mix) {
    if (!GetSprite() || !IsActiveAndEnabled()) {
        return false;
    }
    if (!_layer) {
        CopyFrom(GetSprite().get());
    }
    Stroke(*_layer, brush, worldPoint, mix);
    return true;
}

bool PaintSurface::Paint(const Brush& brush, Vector2 worldPoint) {
    return Apply(brush, worldPoint, Painted);
}

bool PaintSurface::Erase(const Brush& brush, Vector2 worldPoint) {
    return Apply(brush, worldPoint, Erased);
}

void PaintSurface::CopyFrom(const Sprite* picture) {
    const Vector2Int size = LayerSize(LongestLayerSide);
    // Its own sprite goes through SpritePicture to use the copy prepared in OnEnabled. LayerSize
    // throws without a sprite, even when the picture is null.
    _layer.emplace(!picture                       ? Texture2D(size)
                   : picture == GetSprite().get() ? SpritePicture(size)
                                                  : picture->Rasterize(size));
    EndStroke();
}

void PaintSurface::OnEnabled() {
    Surface::OnEnabled();
    if (!_layer && GetSprite()) {
        PrepareSpritePicture(LayerSize(LongestLayerSide));
    }
}

void PaintSurface::Draw(Painter& painter) const {
    if (_layer) {
        painter.DrawLayer(*_layer, PictureRect(), GetColor());
    } else {
        Surface::Draw(painter);
    }
}

}  // namespace Engine
