/*
 * Hands a sprite to the painter as a rectangle round its pivot. Drawing and bounds both start from
 * PictureRect, whose corners trade places along a flipped axis; the painter gets them as they are,
 * while the bounds put them in order.
 */
#include "Engine/Render/SpriteRenderer.h"

#include "Engine/Render/Painter.h"

namespace Engine {

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& type) {
    type.Base<Renderer>()
        .Field("sprite", &SpriteRenderer::_sprite)
        .Field("color", &SpriteRenderer::_color)
        .Field("flipX", &SpriteRenderer::_flipX)
        .Field("flipY", &SpriteRenderer::_flipY)
        .Field("drawMode", &SpriteRenderer::_drawMode)
        .Field("size", &SpriteRenderer::_size);
}

Vector2 SpriteRenderer::Size() const {
    // A size set in simple mode is kept but has no effect until the mode is sliced.
    if (_drawMode == SpriteDrawMode::Sliced && _size) {
        return *_size;
    }
    return _sprite ? _sprite->Size() : Vector2(0);
}

void SpriteRenderer::Draw(Painter& painter) const {
    if (!_sprite) {
        return;
    }
    if (_drawMode == SpriteDrawMode::Sliced) {
        painter.DrawSliced(_sprite.get(), PictureRect(), _color, 1 / _sprite->PixelsPerUnit());
    } else {
        painter.DrawSprite(_sprite.get(), PictureRect(), _color);
    }
}

Rect SpriteRenderer::LocalBounds() const {
    const Rect rect = PictureRect();
    return {glm::min(rect.min, rect.max), glm::max(rect.min, rect.max)};
}

Rect SpriteRenderer::PictureRect() const {
    const Vector2 pivot = _sprite ? _sprite->Pivot() : Vector2(0.5f);
    // With the pivot at 0.25 and a width of 4, x runs from -1 to 3, and flipped from 1 to -3: the
    // pivot stays at the object.
    const Vector2 size = Size() * Vector2(_flipX ? -1 : 1, _flipY ? -1 : 1);
    return {-pivot * size, (1.0f - pivot) * size};
}

}  // namespace Engine
