#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Engine/Surface/Surface.h"

namespace Engine {

enum class ScratchMode { Erase, Restore };

/// A cover that is scratched off, or rubbed back on. It takes the place of a `SpriteRenderer`, and has that one's
/// fields, "mode" and "brush".
class ScratchCard : public Surface {
public:
    static void Describe(TypeBuilder<ScratchCard>& type);

    ScratchMode Mode() const { return _mode; }
    void SetMode(ScratchMode mode) { _mode = mode; }
    void SetBrushScale(Vector2 scale) { _brush.scale = scale; }

    /// Continues the stroke to that point, seen through the main camera.
    void Scratch(Vector2 screenPoint);

    /// Takes the whole cover off, or puts it all back, at once.
    void MakeScratched() { Reset(false); }
    void MakeUntouched() { Reset(true); }

    /// How much of the cover is gone, 0..1. The clear parts of the sprite do not count.
    float ScratchedShare() const;

    void Draw(Painter& painter) const override;

protected:
    void OnEnabled() override;

private:
    /// Exists from the first scratch to the next reset.
    struct Cover {
        PixelLayer layer;
        std::vector<bool> counts;  ///< For each pixel, whether the sprite shows there.
        std::int64_t whole = 0;    ///< The sum of the counted pixels' alphas when untouched.
        std::int64_t left = 0;     ///< The sum of the counted pixels' alphas, each 0 to 255, that still cover.
    };

    void Reset(bool covered);
    Cover MakeCover();

    ScratchMode _mode = ScratchMode::Erase;
    Brush _brush;
    bool _covered = true;  ///< Its state at the last reset.
    std::optional<Cover> _cover;
};

}  // namespace Engine
