/*
 * Walks the skeleton's slots in order and gives each picture its bone's matrix, both for drawing
 * and for measuring. Without a skeleton nothing is visited, so nothing is drawn and the bounds are
 * an empty default.
 */
#include "Engine/Skeleton/SkeletonRenderer.h"

#include <optional>

#include "Engine/Physics/Shape.h"
#include "Engine/Render/Painter.h"

namespace Engine {

template <class Visit>
void SkeletonRenderer::ForEachPicture(Visit visit) const {
    for (std::size_t slot = 0; _skeleton && slot < _skeleton->Data().Slots().size(); ++slot) {
        if (const Sprite* sprite = _skeleton->Picture(slot)) {
            visit(*sprite, _skeleton->BoneMatrix(_skeleton->Data().Slots()[slot].bone));
        }
    }
}

void SkeletonRenderer::Draw(Painter& painter) const {
    ForEachPicture([&](const Sprite& sprite, const Matrix4& bone) {
        painter.SetTransform(Owner().LocalToWorld() * bone);
        painter.DrawSprite(&sprite, sprite.LocalRect(), Color());
    });
}

Rect SkeletonRenderer::LocalBounds() const {
    std::optional<Rect> bounds;
    ForEachPicture([&](const Sprite& sprite, const Matrix4& bone) {
        const Rect extent = Shape::Box(sprite.LocalRect()).Transformed(bone).Extent();
        // The first extent is enclosed with itself; starting from a default rectangle would draw
        // the origin into the bounds.
        bounds = Enclose(bounds.value_or(extent), extent);
    });
    return bounds.value_or(Rect());
}

}  // namespace Engine
