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

    /// Replaces each pixel of an area inside the picture by `change(place, pixel)`.
    template <class Function>
    void Change(Rect area, Function change) {
        const Vector2Int min = area.min;
        const Vector2Int max = area.max;
        if (min.x < max.x && min.y < max.y) {
            _picture.GetPixel(min.x, min.y);  // Throws unless the area lies inside.
            _picture.GetPixel(max.x - 1, max.y - 1);
            const auto pixels = _picture.Pixels();
            for (int y = min.y; y < max.y; ++y) {
                Pixel* const row = pixels.data() + static_cast<std::ptrdiff_t>(y) * _picture.Width();
                for (int x = min.x; x < max.x; ++x) {
                    row[x] = change(Vector2Int(x, y), row[x]);
                }
            }
        }
        _changed = Geometry::Union(_changed.value_or(area), area);
    }

    /// The box round the pixels changed since the last call.
    std::optional<Rect> TakeChanges() const { return std::exchange(_changed, std::nullopt); }

private:
    std::uint64_t _id = NewPictureId();  ///< Never the same for two pictures.
    Texture2D _picture;
    mutable std::optional<Rect> _changed;
};

}  // namespace Engine
