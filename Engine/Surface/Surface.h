#pragma once

#include <future>
#include <memory>
#include <optional>
#include <vector>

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
    /// The size for a layer over the sprite: its own, or less when its longer side is above `longestSide`.
    Vector2Int LayerSize(float longestSide) const;

    /// Brushes on from the stroke's last dab to a point of the world. `mix(place, present, brush)` answers a pixel's
    /// new value, given its place, its present value and the brush's pixel over it.
    template <class Mix>
    void Stroke(PixelLayer& layer, const Brush& brush, Vector2 worldPoint, Mix mix) {
        for (const Vector2 center : PlaceDabs(layer, brush, worldPoint)) {
            Dab(layer, center, mix);
        }
    }
    void EndStroke() { _lastDab.reset(); }

    /// Starts rasterising the sprite at that size on another thread, so that the first stroke, which needs it, does
    /// not hold up its frame.
    void PrepareSpritePicture(Vector2Int size);
    /// The sprite at that size: the one prepared, once it is ready, if it was prepared for this sprite at this size,
    /// or else rasterised now.
    Texture2D SpritePicture(Vector2Int size);

    void OnLateUpdate() override;

private:
    /// The brush at the size it has on the layer.
    struct Tip {
        std::shared_ptr<Sprite> sprite;
        Texture2D picture;
    };

    void PrepareTip(const Brush& brush, Vector2 pixelsPerUnit);
    /// Readies the tip, and answers the centres of the dabs that continue the stroke, in the layer's pixels.
    const std::vector<Vector2>& PlaceDabs(const PixelLayer& layer, const Brush& brush, Vector2 worldPoint);

    template <class Mix>
    void Dab(PixelLayer& layer, Vector2 center, Mix& mix) const {
        const Vector2 corner = glm::round(center - Vector2(_tip.picture.Size()) / 2.0f);
        const Rect area = Geometry::Intersection({corner, corner + Vector2(_tip.picture.Size())},
                                                 {Vector2(0), layer.Picture().Size()});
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

    /// A picture of the sprite that is being rasterised on another thread.
    struct Prepared {
        std::shared_ptr<Sprite> sprite;
        Vector2Int size{0};  ///< Pixels.
        std::future<Texture2D> picture;
    };

    Tip _tip;
    Prepared _prepared;
    std::vector<Vector2> _dabs;
    std::optional<Vector2> _lastDab;  ///< In the layer's pixels.
    Vector2 _lastPointer{0};          ///< Screen pixels from the bottom left.
    bool _brushedThisFrame = false;
};

}  // namespace Engine
