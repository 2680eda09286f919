#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "Engine/Render/Geometry.h"
#include "Engine/Render/PictureId.h"
#include "Engine/Render/Texture2D.h"

namespace Engine {

/// A picture in main memory that is changed while it is shown. Only what changed goes to the graphics side again.
class PixelLayer {
public:
    explicit PixelLayer(Texture2D picture) : _picture(std::move(picture)) {}

    std::uint64_t Id() const { return _id; }
    const Texture2D& Picture() const { return _picture; }

    void SetPixel(int x, int y, Pixel pixel) {
        _picture.SetPixel(x, y, pixel);
        const Rect area{{x, y}, {x + 1, y + 1}};
        _changed = _changed ? Geometry::Union(*_changed, area) : area;
    }

    /// The box round the pixels set since the last call.
    std::optional<Rect> TakeChanges() const { return std::exchange(_changed, std::nullopt); }

private:
    std::uint64_t _id = NewPictureId();
    Texture2D _picture;
    mutable std::optional<Rect> _changed;
};

}  // namespace Engine
