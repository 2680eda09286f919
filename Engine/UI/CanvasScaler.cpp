/*
 * Turns the screen's size and the reference resolution into one scale, by blending the width's
 * ratio and the height's ratio with Match. The setters refit the canvas on the same object at
 * once.
 */
#include "Engine/UI/CanvasScaler.h"

#include "Engine/UI/Canvas.h"

namespace Engine {

void CanvasScaler::Describe(TypeBuilder<CanvasScaler>& type) {
    type.Base<Component>()
        .Field("mode", &CanvasScaler::_mode)
        .Field("referenceResolution", &CanvasScaler::_referenceResolution)
        .Field("match", &CanvasScaler::_match);
}

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
    _referenceResolution = resolution;
    Apply();
}

float CanvasScaler::Match() const {
    if (_mode == Mode::Match) {
        return _match;
    }
    // For a reference of 1000 by 1000 on a 2000 by 1000 screen the ratios are 2 and 1. Fit answers
    // 1, for a scale of 1, and Cover answers 0, for a scale of 2.
    const bool heightIsTighter = Ratios().y < Ratios().x;
    return heightIsTighter == (_mode == Mode::Fit) ? 1 : 0;
}

void CanvasScaler::SetMatch(float match) {
    _match = match;
    Apply();
}

float CanvasScaler::ScaleFactor() const {
    return glm::mix(Ratios().x, Ratios().y, glm::clamp(Match(), 0.0f, 1.0f));
}

Vector2 CanvasScaler::Ratios() const {
    // Sizes below 1 count as 1, which rules out a division by zero.
    return glm::max(Vector2(Screen::Current().size), 1.0f) / glm::max(_referenceResolution, 1.0f);
}

void CanvasScaler::Apply() const {
    if (auto* canvas = GetComponent<Canvas>()) {
        canvas->FitScreen();
    }
}

}  // namespace Engine
