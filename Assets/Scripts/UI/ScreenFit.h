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

/// Keeps a canvas's controls to the safe area and, on a phone taller than the design screen, to the design screen's
/// height centred on the screen: the world shows that height at the same place, so the controls sit as close to the
/// level's goal and scene as they do on a 16:9 phone, and the extra height is left to the backdrop. Its object should
/// fill the canvas.
class DesignArea final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<DesignArea>& type);

private:
    void OnCreated() override { Fit(); }
    void OnUpdate() override { Fit(); }
    void Fit();
};

/// On a tablet, scales its canvas by the height. A scaler in the mode `Fit` does that by itself.
class MyCanvas final : public Engine::Component {
    void OnCreated() override;
};
