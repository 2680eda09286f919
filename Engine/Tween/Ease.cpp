/*
 * Answers the two ends of an ease itself and leaves everything between them to GLM's easing
 * functions, one for each curve.
 */
#include "Engine/Tween/Ease.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

#include <stdexcept>

namespace Engine {

float Evaluate(Ease ease, float time) {
    // Written as a negation so that NaN is caught as well and gives 0. A time of 1.5 gives 1 and
    // one of -0.2 gives 0, whatever the ease, so an unknown ease throws only for times strictly
    // between the ends.
    if (!(time > 0 && time < 1)) {
        return time >= 1 ? 1 : 0;
    }
    // clang-format off
    switch (ease) {
        case Ease::Linear: return time;
        case Ease::InSine: return glm::sineEaseIn(time);
        case Ease::OutSine: return glm::sineEaseOut(time);
        case Ease::InOutSine: return glm::sineEaseInOut(time);
        case Ease::InQuad: return glm::quadraticEaseIn(time);
        // Falls through to out-quad, which starts fast and slows down: halfway through the time,
        // the value is already 0.75.
        case Ease::Unset:
        case Ease::OutQuad: return glm::quadraticEaseOut(time);
        case Ease::InOutQuad: return glm::quadraticEaseInOut(time);
        case Ease::InCubic: return glm::cubicEaseIn(time);
        case Ease::OutCubic: return glm::cubicEaseOut(time);
        case Ease::InOutCubic: return glm::cubicEaseInOut(time);
        case Ease::InExpo: return glm::exponentialEaseIn(time);
        case Ease::OutExpo: return glm::exponentialEaseOut(time);
        case Ease::InOutExpo: return glm::exponentialEaseInOut(time);
        case Ease::InElastic: return glm::elasticEaseIn(time);
        case Ease::OutElastic: return glm::elasticEaseOut(time);
        case Ease::InOutElastic: return glm::elasticEaseInOut(time);
        case Ease::InBack: return glm::backEaseIn(time);
        case Ease::OutBack: return glm::backEaseOut(time);
        case Ease::InOutBack: return glm::backEaseInOut(time);
        case Ease::InBounce: return glm::bounceEaseIn(time);
        case Ease::OutBounce: return glm::bounceEaseOut(time);
        case Ease::InOutBounce: return glm::bounceEaseInOut(time);
    }
    // clang-format on
    throw std::invalid_argument("Unknown ease");
}

}  // namespace Engine
