/*
 * Keeps a layer of alpha values over the sprite, which strokes lower or raise, together with a
 * running sum of what still covers. The layer is made by the first scratch that can change
 * something; before that, a single flag says whether the sprite is wholly there or wholly gone.
 */
#include "Engine/Surface/ScratchCard.h"

#include "Engine/Render/Camera.h"
#include "Engine/Render/Painter.h"

namespace Engine {
namespace {

constexpr float LongestCoverSide = 512;
constexpr std::uint8_t Opaque = 255;

/// Fainter parts of the sprite are hard to see, so the player is not asked to find them.
constexpr std::uint8_t FaintestCounted = 24;

}  // namespace

void ScratchCard::Describe(TypeBuilder<ScratchCard>& type) {
    type.Base<Surface>().Field("mode", &ScratchCard::_mode).Field("brush", &ScratchCard::_brush);
}

void ScratchCard::Scratch(Vector2 screenPoint) {
    if (!_cover) {
        // Restoring an untouched cover or erasing a bare one changes nothing, so no layer is made.
        if (_covered == (_mode == ScratchMode::Restore)) {
            return;
        }
        _cover = MakeCover();
    }
    Cover& cover = *_cover;
    const std::size_t width = cover.layer.Picture().Width();
    const auto mix = [&](Vector2Int place, Pixel present, Pixel brush) {
        const std::uint8_t alpha = _mode == ScratchMode::Erase ? std::min<std::uint8_t>(present.a, Opaque - brush.a)
                                                               : std::max(present.a, brush.a);
        // Keeping the sum here spares ScratchedShare a pass over all pixels. Erasing a counted
        // pixel of 255 with a brush alpha of 100 leaves 155 and takes 100 off the sum; restoring
        // adds in the same way.
        cover.left += cover.counts[place.y * width + place.x] ? alpha - present.a : 0;
        return Pixel{.a = alpha};
    };
    Stroke(cover.layer, _brush, Camera::Main().ScreenToWorldPoint(screenPoint), mix);
}

float ScratchCard::ScratchedShare() const {
    if (!_cover) {
        return _covered ? 0 : 1;
    }
    if (_cover->whole == 0) {
        return _mode == ScratchMode::Erase ? 1 : 0;  // With nothing to see, there is nothing left to do.
    }
    // With four counted pixels the whole is 1020; one of them fully erased leaves 765, a share of
    // 0.25.
    return 1 - static_cast<float>(_cover->left) / static_cast<float>(_cover->whole);
}

void ScratchCard::Draw(Painter& painter) const {
    if (_cover && GetSprite()) {
        painter.DrawCovered(*GetSprite(), PictureRect(), GetColor(), _cover->layer);
    } else if (_covered) {
        Surface::Draw(painter);
    }
}

void ScratchCard::OnEnabled() {
    Surface::OnEnabled();
    if (!_cover && GetSprite()) {
        PrepareSpritePicture(LayerSize(LongestCoverSide));
    }
}

void ScratchCard::Reset(bool covered) {
    _covered = covered;
    _cover.reset();
    EndStroke();
}

ScratchCard::Cover ScratchCard::MakeCover() {
    const Vector2Int size = LayerSize(LongestCoverSide);
    Cover cover{PixelLayer(Texture2D(size, {.a = _covered ? Opaque : std::uint8_t{0}}))};
    const Texture2D picture = SpritePicture(size);
    for (const Pixel pixel : picture.Pixels()) {
        // Pushed in the picture's pixel order, row by row, which is how Scratch indexes it. The
        // picture must therefore have the layer's size.
        cover.counts.push_back(pixel.a >= FaintestCounted);
        cover.whole += cover.counts.back() ? Opaque : 0;
    }
    cover.left = _covered ? cover.whole : 0;
    return cover;
}

}  // namespace Engine
