#pragma once

#include <memory>

#include "Engine/Render/Renderer.h"
#include "Engine/Skeleton/Skeleton.h"

namespace Engine {

/// Draws the skeleton of the `SkeletonAnimation` beside it, all of its slots at one place in the drawing order.
class SkeletonRenderer : public Renderer {
public:
    void SetSkeleton(std::shared_ptr<const Skeleton> skeleton) { _skeleton = std::move(skeleton); }

    void Draw(Painter& painter) const override;
    Rect LocalBounds() const override;

private:
    /// Calls `visit(sprite, its bone's matrix)`, from back to front.
    template <class Visit>
    void ForEachPicture(Visit visit) const;

    std::shared_ptr<const Skeleton> _skeleton;
};

}  // namespace Engine
