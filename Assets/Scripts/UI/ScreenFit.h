#pragma once

#include "Engine/Scene/Component.h"
#include "Runtime/Widgets/ViewportHandler.h"

/// On a phone, sizes its camera by the design screen's width. A tablet's camera is left as it is, until
/// its window is given a phone's shape.
class MyCamera final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<MyCamera>& type);

private:
    void OnCreated() override { Fit(); }
    void OnUpdate() override;
    void Fit();

    float unitsSize = 10.125f;  ///< World units along the constrained side.
    Zorvane::ViewportConstraint constraint = Zorvane::ViewportConstraint::Landscape;
    Engine::Vector2Int _fittedScreen{0};  ///< Pixels, of the screen last fitted.
};

/// On a tablet, scales its canvas by the height. A scaler in the mode `Fit` does that by itself.
class MyCanvas final : public Engine::Component {
    void OnCreated() override;
};
