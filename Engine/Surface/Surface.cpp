/*
 * Places the dabs of a stroke and keeps the pictures it needs at the right pixel size. A world
 * point is taken into the object's space, then to a share of the picture's rectangle, then to
 * layer pixels, where dabs are spaced evenly from the last one. The stroke lives in that last dab,
 * which OnLateUpdate clears when the finger lifts or strays.
 */
#include "Engine/Surface/Surface.h"

#include <fmt/format.h>

#include "Engine/Core/System.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/RasterQueue.h"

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
    // The factor never exceeds 1, so small sprites are not enlarged; a longer side of 2048 with a
    // limit of 1024 gives 0.5.
    return GetSprite()->SizeAt(std::min(1.0f, longestSide / std::max(size.x, size.y)));
}

const std::vector<Vector2>& Surface::PlaceDabs(const PixelLayer& layer, const Brush& brush, Vector2 worldPoint) {
    _dabs.clear();
    const Rect rect = PictureRect();
    const Vector2 worldSize = glm::abs(rect.Size() * Vector2(Owner().WorldScale()));
    // Written as a negation so that NaN is turned away along with zero, before the divisions
    // below.
    if (!(std::min(worldSize.x, worldSize.y) > 0)) {
        return _dabs;
    }
    const Vector2 layerSize = layer.Picture().Size();
    PrepareTip(brush, layerSize / worldSize);
    _brushedThisFrame = true;

    const Vector2 local = Owner().InverseTransformPoint({worldPoint, Owner().Position().z});
    const Vector2 point = (local - rect.min) / rect.Size() * layerSize;
    if (!_lastDab) {
        _dabs.push_back(point);
    } else {
        constexpr int MostDabs = 4096;
        const Vector2 tipSize = _tip.picture.Size();
        // At least one pixel, so a spacing of 0 still moves forward.
        const float step = std::max(1.0f, std::min(tipSize.x, tipSize.y) * brush.spacing);
        const int dabs = std::min(Math::FloorToInt(glm::distance(*_lastDab, point) / step), MostDabs);
        for (Vector2 center = *_lastDab; std::ssize(_dabs) < dabs;) {
            center = Math::MoveTowards(center, point, step);
            _dabs.push_back(center);
        }
    }
    if (!_dabs.empty()) {
        // The last dab is kept, not the point, so the remainder carries over: with a step of 10,
        // going from 0 to 25 places 10 and 20, and reaching 32 next places 30.
        _lastDab = _dabs.back();
    }
    return _dabs;
}

void Surface::OnLateUpdate() {
    // Both values are renewed every frame, before the test. A finger held still keeps its stroke
    // even if nothing was brushed.
    const bool moved = std::exchange(_lastPointer, Input::PointerPosition()) != Input::PointerPosition();
    const bool brushed = std::exchange(_brushedThisFrame, false);
    if (!Input::IsPointerHeld() || (moved && !brushed)) {
        EndStroke();
    }
}

void Surface::PrepareSpritePicture(Vector2Int size) {
    const std::shared_ptr<Sprite>& sprite = GetSprite();
    if (!sprite || sprite->Texture() || (_prepared.sprite == sprite && _prepared.size == size)) {
        return;
    }
    RasterQueue& queue = Shared<RasterQueue>();
    _prepared = {sprite, size, queue.Add(sprite->RasterizeJob(size, queue)).picture};
}

Texture2D Surface::SpritePicture(Vector2Int size) {
    // Taken out because a future can be read only once; get() waits if the picture is not ready.
    Prepared prepared = std::exchange(_prepared, {});
    if (prepared.sprite && prepared.sprite == GetSprite() && prepared.size == size) {
        return prepared.picture.get();
    }
    return GetSprite()->Rasterize(size);
}

void Surface::PrepareTip(const Brush& brush, Vector2 pixelsPerUnit) {
    const Vector2 exact = (brush.sprite ? brush.sprite->Size() : Vector2(1)) * glm::abs(brush.scale) * pixelsPerUnit;
    // At least one pixel a side, so a tiny brush still marks. At 128 pixels per unit, the plain
    // disc at scale 0.5 is 64 wide.
    const Vector2Int size = glm::round(glm::clamp(exact, 1.0f, LargestTip));
    if (_tip.sprite != brush.sprite || _tip.picture.Size() != size) {
        _tip = {brush.sprite, brush.sprite ? brush.sprite->Rasterize(size) : Disc(size)};
    }
}

}  // namespace Engine
