/*
 * Describes a renderer's own two fields on top of its base's, and derives its world box from the
 * virtual `LocalBounds`.
 */
#include "Engine/Render/Renderer.h"

#include "Engine/Render/Geometry.h"

namespace Engine {

void Renderer::Describe(TypeBuilder<Renderer>& type) {
    type.Base<Sortable>().Field("maskInteraction", &Renderer::_maskInteraction).Field("material", &Renderer::_material);
}

Bounds Renderer::WorldBounds() const {
    const Rect box = Geometry::Transformed(LocalBounds(), Owner().LocalToWorld());
    // Both corners get this z, so the box has no depth.
    const float z = Owner().Position().z;
    return {Vector3(box.min, z), Vector3(box.max, z)};
}

}  // namespace Engine
