#pragma once

namespace Engine {

/// How a motion spends its time. `Unset` leaves the choice to whatever is being eased.
enum class Ease {
    Unset,
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InExpo,
    OutExpo,
    InOutExpo,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// The curve's value at `time`, which is held to 0..1. Exactly 0 and 1 at the ends; some curves overshoot between.
/// `Unset` is out-quad here.
float Evaluate(Ease ease, float time);

}  // namespace Engine
