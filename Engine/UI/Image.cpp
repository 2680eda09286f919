/*
 * Draws a sprite, or a plain colour without one, into a rectangle. Draw decides where the sprite
 * goes and which part of it shows: stretching and fitting take that part from the fill, covering
 * takes it from what overflows, and tiling uses none.
 */
#include "Engine/UI/Image.h"

#include "Engine/Render/Painter.h"

namespace Engine {
namespace {

Rect Around(Vector2 center, Vector2 size) {
    return {center - size * 0.5f, center + size * 0.5f};
}

bool HasBorder(const Sprite& sprite) {
    const auto [left, bottom, right, top] = sprite.Border();
    return left + bottom + right + top > 0;
}

}  // namespace

void Image::Describe(TypeBuilder<Image>& type) {
    type.Base<Graphic>()
        .Field("sprite", &Image::_sprite)
        .Field("mode", &Image::_mode)
        .Field("borderScale", &Image::_borderScale)
        .Field("fillAmount", &Image::_fillAmount)
        .Field("fillFrom", &Image::_fillFrom);
}

// Without a sprite the rectangle keeps its size.
void Image::SetNativeSize() {
    if (_sprite) {
        GetRectTransform().SetSize(_sprite->PixelSize());
    }
}

void Image::Draw(Painter& painter, const Rect& rect, Color color) const {
    if (!_sprite) {
        painter.DrawSprite(nullptr, rect, color, FilledPart());
        return;
    }
    const Vector2 native = _sprite->PixelSize();
    // A 100 by 50 sprite in a 200 by 200 rectangle has scales 2 and 4. Fit takes 2 and draws 200
    // by 100. Cover takes 4, for 400 by 200, and shows only 0.25 to 0.75 of its width.
    const Vector2 scales = rect.Size() / native;
    switch (_mode) {
        case Mode::Stretch:
            if (HasBorder(*_sprite)) {
                painter.DrawSliced(_sprite.get(), rect, color, _borderScale, FilledPart());
            } else {
                painter.DrawSprite(_sprite.get(), rect, color, FilledPart());
            }
            break;
        case Mode::Fit:
            painter.DrawSprite(_sprite.get(), Around(rect.Center(), native * std::min(scales.x, scales.y)), color,
                               FilledPart());
            break;
        case Mode::Cover: {
            const Vector2 size = native * std::max(scales.x, scales.y);
            painter.DrawSprite(_sprite.get(), Around(rect.Center(), size), color,
                               Around(Vector2(0.5f), rect.Size() / size));
            break;
        }
        case Mode::Tile:
            painter.DrawTiled(*_sprite, rect, color, _borderScale);
            break;
    }
}

void Image::OnCreated() {
    // A size that was already given is kept.
    if (GetRectTransform().IsUnsized()) {
        SetNativeSize();
    }
}

Rect Image::FilledPart() const {
    // An axis on which the origin is in the middle is not cut. From the left, an amount of 0.4
    // shows 0 to 0.4 across at full height; from the right it shows 0.6 to 1.
    const Vector2 origin = ToFraction(_fillFrom);
    const Vector2 size =
        glm::mix(Vector2(glm::clamp(_fillAmount, 0.0f, 1.0f)), Vector2(1), glm::equal(origin, Vector2(0.5f)));
    const Vector2 min = (1.0f - size) * origin;
    return {min, min + size};
}

}  // namespace Engine
