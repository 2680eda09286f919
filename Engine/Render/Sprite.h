#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Content/Asset.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Screen.h"
#include "Engine/Render/SvgDocument.h"
#include "Engine/Render/Texture2D.h"

namespace Engine {

/// A picture with a size in the world. One from an SVG file is rasterised only when drawn, at the size it is shown.
/// The file's root may say `data-pivot="x y"` and `data-border="left bottom right top"`.
class Sprite : public Asset {
public:
    /// The parts at the edges that slicing does not stretch, in the sprite's pixels.
    struct Margins {
        float left = 0;    ///< The sprite's pixels.
        float bottom = 0;  ///< The sprite's pixels.
        float right = 0;   ///< The sprite's pixels.
        float top = 0;     ///< The sprite's pixels.
    };

    static void Describe(TypeBuilder<Sprite>& type) { type.Base<Asset>(); }

    explicit Sprite(const AssetFile& file);
    explicit Sprite(Texture2D texture, Vector2 pivot = Vector2(0.5f), float pixelsPerUnit = Screen::PixelsPerUnit);

    /// In pixels of the design screen, which are also a canvas's units.
    Vector2 PixelSize() const { return _pixelSize; }
    float PixelsPerUnit() const { return _pixelsPerUnit; }

    /// In world units.
    Vector2 Size() const { return _pixelSize / _pixelsPerUnit; }

    /// Fractions of the size, from the bottom left.
    Vector2 Pivot() const { return _pivot; }
    const Margins& Border() const { return _border; }

    /// Its extent round the pivot, in world units.
    Rect LocalRect() const { return {-_pivot * Size(), (1.0f - _pivot) * Size()}; }

    /// A simple anticlockwise polygon, maybe concave, round each solid island (holes are filled), in world units from
    /// the pivot. Traced when first asked for; it needs no graphics.
    const std::vector<std::vector<Vector2>>& Outline() const;

    /// The picture stretched to that many pixels. A large picture is shared out among the rasterising threads.
    Texture2D Rasterize(Vector2Int size) const;
    /// The same for a picture from an SVG file, as a job for the queue, which shares out a large picture among its
    /// threads. It needs nothing of the sprite, which may go meanwhile.
    std::function<Texture2D()> RasterizeJob(Vector2Int size, RasterQueue& queue) const;

    /// Its pixel size times `scale`, in whole pixels.
    Vector2Int SizeAt(float scale) const;

    /// What it was made from; null for an SVG picture.
    const Texture2D* Texture() const { return _texture ? &*_texture : nullptr; }

    /// Never the same for two sprites, even after one has gone.
    std::uint64_t Id() const { return _id; }

private:
    std::uint64_t _id;  ///< Never the same for two sprites.
    std::shared_ptr<const SvgDocument> _svg;
    std::optional<Texture2D> _texture;
    Vector2 _pixelSize{0};                         ///< The picture's own pixels.
    Vector2 _pivot{0.5f};                          ///< A share of the size on each axis, 0 to 1 from the bottom left.
    float _pixelsPerUnit = Screen::PixelsPerUnit;  ///< The picture's pixels for each world unit.
    Margins _border;
    mutable std::optional<std::vector<std::vector<Vector2>>> _outline;
};

}  // namespace Engine
