#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/System.h"

namespace Engine {

/// The surface that the game is shown on. Screen positions are pixels from the bottom left.
struct Screen {
    /// Pictures and layouts are made for this size; one world unit is `PixelsPerUnit` of its pixels.
    static constexpr Vector2 DesignSize{1080, 1920};
    static constexpr float PixelsPerUnit = 1920.0f / 18;

    static Screen& Current() { return Shared<Screen>(); }

    /// The part that no notch or system bar covers.
    Rect SafeArea() const { return {insetsBottomLeft, Vector2(size) - insetsTopRight}; }

    Vector2Int size{720, 1280};   ///< Pixels.
    float dpi = 320;              ///< Pixels an inch.
    Vector2 insetsBottomLeft{0};  ///< Pixels covered at the left and the bottom.
    Vector2 insetsTopRight{0};    ///< Pixels covered at the right and the top.
};

}  // namespace Engine
