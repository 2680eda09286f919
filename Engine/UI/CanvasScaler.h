#pragma once

#include "Engine/Core/Screen.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// Scales its canvas with the screen, so that UI is laid out in the units of a "referenceResolution".
class CanvasScaler : public Component {
public:
    enum class Mode {
        Fit,    ///< All of the reference resolution is seen; the canvas is wider or taller where the screen is.
        Cover,  ///< The reference resolution covers the screen, and is cut off on two sides.
        Match,  ///< Blends between matching the width ("match": 0) and the height (1).
    };

    static void Describe(TypeBuilder<CanvasScaler>& type);

    Vector2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vector2 resolution);

    /// In the modes that choose a side by themselves, the side chosen for this screen.
    float Match() const;
    /// Counts only in the mode `Match`.
    void SetMatch(float match);

    /// Screen pixels per canvas unit.
    float ScaleFactor() const;

private:
    Vector2 Ratios() const;
    void Apply() const;

    Mode _mode = Mode::Fit;
    Vector2 _referenceResolution = Screen::DesignSize;  ///< Canvas units that the screen is fitted to.
    float _match = 0;                                   ///< 0 to 1: 0 matches the width, 1 the height.
};

}  // namespace Engine
