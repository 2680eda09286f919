#pragma once

#include <memory>

#include "Engine/Render/Sprite.h"
#include "Engine/UI/Graphic.h"

namespace Engine {

/// A "sprite" over its rectangle, or without one a plain "color".
///
///     "Image": {"sprite": "UI/Art/bar-fill.svg", "fillAmount": 0.4}
class Image : public Graphic {
public:
    /// The field "mode".
    enum class Mode {
        Stretch,  ///< A sprite that has a border is sliced: the border keeps its size, times "borderScale".
        Fit,      ///< As large as fits, undistorted.
        Cover,    ///< Fills the rectangle, undistorted, and is cut off on two sides.
        Tile,
    };

    static void Describe(TypeBuilder<Image>& type);

    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }

    Mode GetMode() const { return _mode; }
    void SetMode(Mode mode) { _mode = mode; }

    /// Gives the rectangle the sprite's own size.
    void SetNativeSize();

    /// The share of a stretched or fitted image that shows, 0..1, from the edge or corner "fillFrom" (the left).
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = amount > 0 ? std::min(amount, 1.0f) : 0; }

    void Draw(Painter& painter, const Rect& rect, Color color) const override;

protected:
    void OnCreated() override;

private:
    Rect FilledPart() const;

    std::shared_ptr<Sprite> _sprite;
    Mode _mode = Mode::Stretch;
    float _borderScale = 1;  ///< A factor on the sprite's border; also the scale of tiles.
    float _fillAmount = 1;   ///< A share, 0 to 1.
    Alignment _fillFrom = Alignment::Left;
};

}  // namespace Engine
