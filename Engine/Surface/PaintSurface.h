#pragma once

#include <optional>

#include "Engine/Surface/Surface.h"

namespace Engine {

/// A picture that is painted on and erased. It takes the place of a `SpriteRenderer`: its sprite gives its size and
/// what it shows at first, and its colour fades it.
class PaintSurface : public Surface {
public:
    /// These continue the stroke to a point of the world, which may lie beside the surface. They answer false, and do
    /// nothing, when it has no sprite or is not active and enabled.
    bool Paint(const Brush& brush, Vector2 worldPoint);
    bool Erase(const Brush& brush, Vector2 worldPoint);

    /// Replaces all that it shows by this picture, stretched over it. Null wipes it clear.
    void CopyFrom(const Sprite* picture);

    void Draw(Painter& painter) const override;

protected:
    void OnEnabled() override;

private:
    template <class Mix>
    bool Apply(const Brush& brush, Vector2 worldPoint, Mix mix);

    std::optional<PixelLayer> _layer;  ///< Until it exists, the sprite is shown.
};

}  // namespace Engine
