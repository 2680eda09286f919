#include "Engine/Surface/Surface.h"

#include "Engine/Input/Input.h"

namespace Engine {
namespace {

constexpr float LargestTip = 1024;

Texture2D Disc(Vector2Int size) {
    return SvgDocument(R"(<svg width="100" height="100"><circle cx="50" cy="50" r="50" fill="#fff"/></svg>)")
        .Rasterize(size);
}

}  // namespace

void Brush::Describe(TypeBuilder<Brush>& type) {
    type.Field("sprite", &Brush::sprite).Field("scale", &Brush::scale).Field("spacing", &Brush::spacing);
}

void Surface::Describe(TypeBuilder<Surface>& type) {
    type.Base<SpriteRenderer>();
}

Vector2Int Surface::LayerSize(float longestSide) const {
    if (!GetSprite()) {
        throw std::logic_error(fmt::format("The surface \"{}\" has no sprite", Owner().Name()));
    }
    const Vector2 size = GetSprite()->PixelSize();
    return GetSprite()->SizeAt(std::min(1.0f, longestSide / std::max(size.x, size.y)));
}

void Surface::Stroke(PixelLayer& layer, const Brush& brush, Vector2 worldPoint, const Mix& mix) {
    const Rect rect = PictureRect();
    const Vector2 worldSize = glm::abs(rect.Size() * Vector2(Owner().WorldScale()));
    if (!(std::min(worldSize.x, worldSize.y) > 0)) {
        return;
    }
    const Vector2 layerSize = layer.Picture().Size();
    PrepareTip(brush, layerSize / worldSize);
    _brushedThisFrame = true;

    const Vector2 local = Owner().InverseTransformPoint({worldPoint, Owner().Position().z});
    const Vector2 point = (local - rect.min) / rect.Size() * layerSize;
    if (!_lastDab) {
        Dab(layer, point, mix);
        return;
    }
    constexpr int MostDabs = 4096;
    const Vector2 tipSize = _tip.picture.Size();
    const float step = std::max(1.0f, std::min(tipSize.x, tipSize.y) * brush.spacing);
    for (int dabs = std::min(Math::FloorToInt(glm::distance(*_lastDab, point) / step), MostDabs); dabs > 0; --dabs) {
        Dab(layer, Math::MoveTowards(*_lastDab, point, step), mix);
    }
}

void Surface::OnLateUpdate() {
    const bool moved = std::exchange(_lastPointer, Input::PointerPosition()) != Input::PointerPosition();
    const bool brushed = std::exchange(_brushedThisFrame, false);
    if (!Input::IsPointerHeld() || (moved && !brushed)) {
        EndStroke();
    }
}

void Surface::PrepareTip(const Brush& brush, Vector2 pixelsPerUnit) {
    const Vector2 exact = (brush.sprite ? brush.sprite->Size() : Vector2(1)) * glm::abs(brush.scale) * pixelsPerUnit;
    const Vector2Int size = glm::round(glm::clamp(exact, 1.0f, LargestTip));
    if (_tip.sprite != brush.sprite || _tip.picture.Size() != size) {
        _tip = {brush.sprite, brush.sprite ? brush.sprite->Rasterize(size) : Disc(size)};
    }
}

void Surface::Dab(PixelLayer& layer, Vector2 center, const Mix& mix) {
    _lastDab = center;
    const Vector2 corner = glm::round(center - Vector2(_tip.picture.Size()) / 2.0f);
    const Rect area =
        Geometry::Intersection({corner, corner + Vector2(_tip.picture.Size())}, {Vector2(0), layer.Picture().Size()});
    if (Geometry::IsEmpty(area)) {
        return;
    }
    const Vector2Int offset = corner;
    const Pixel* const tip = _tip.picture.Pixels().data();
    const std::ptrdiff_t tipWidth = _tip.picture.Width();
    layer.Change(area, [&](Vector2Int place, Pixel present) {
        const Pixel brush = tip[(place.y - offset.y) * tipWidth + place.x - offset.x];
        return brush.a == 0 ? present : mix(place, present, brush);
    });
}

}  // namespace Engine
