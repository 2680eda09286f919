#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "Engine/Render/PixelLayer.h"
#include "Engine/Render/SpriteRenderer.h"

namespace Engine {

/// What a stroke is made with. Fields: "sprite", "scale", "spacing".
struct Brush {
    static void Describe(TypeBuilder<Brush>& type);

    std::shared_ptr<Sprite> sprite;  ///< Without one, a white disc one world unit wide.
    Vector2 scale{1};                ///< Of the sprite's size in the world, whatever the surface's own scale.
    float spacing = 0.1f;            ///< From one dab to the next, as a share of the brush's size.
};

/// A sprite renderer that can be brushed. The work is done in main memory, so it needs no graphics.
///
/// The points brushed while the finger stays down are joined into one stroke, so that a fast swipe leaves no gaps. A
/// frame in which the finger moves without brushing this surface ends the stroke.
class Surface : public SpriteRenderer {
public:
    static void Describe(TypeBuilder<Surface>& type);

protected:
    /// Answers a pixel's new value, given its place, its present value and the brush's pixel over it.
    using Mix = std::function<Pixel(Vector2Int place, Pixel present, Pixel brush)>;

    /// The size for a layer over the sprite: its own, or less when its longer side is above `longestSide`.
    Vector2Int LayerSize(float longestSide) const;

    void Stroke(PixelLayer& layer, const Brush& brush, Vector2 worldPoint, const Mix& mix);
    void EndStroke() { _lastDab.reset(); }

    void OnLateUpdate() override;

private:
    /// The brush at the size it has on the layer.
    struct Tip {
        std::shared_ptr<Sprite> sprite;
        Texture2D picture;
    };

    void PrepareTip(const Brush& brush, Vector2 pixelsPerUnit);
    void Dab(PixelLayer& layer, Vector2 center, const Mix& mix);

    Tip _tip;
    std::optional<Vector2> _lastDab;  ///< In the layer's pixels.
    Vector2 _lastPointer{0};
    bool _brushedThisFrame = false;
};

}  // namespace Engine
