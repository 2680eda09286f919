#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Type.h"

namespace Engine {

enum class BlendMode {
    Normal,
    Max,  ///< Each channel takes the greater of the picture's and the background's: overlapping lights do not add up.
};

/// How a picture is put on the screen. A plain value: every renderer has its own.
struct Material {
    static void Describe(TypeBuilder<Material>& type);

    bool grey = false;
    BlendMode blend = BlendMode::Normal;
    float fillAmount = 1;         ///< The share of a simple or sliced sprite that shows, 0..1.
    Vector2 fillDirection{0, 1};  ///< The way in which that share grows, along one axis: (0, 1) is from the bottom up.
};

}  // namespace Engine
