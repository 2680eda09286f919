#pragma once

#include "Engine/Render/Renderer.h"

namespace Engine {

/// The root of a tree of UI, which covers the screen: below it, world positions are screen pixels. Objects are drawn
/// parents first and in order, and canvases by "order". A canvas inside another only gives its tree an order of its
/// own.
///
/// With "behindWorld": true it is a backdrop: the main camera draws it before the sprites, and it keeps no press from
/// colliders.
class Canvas : public Renderer {
public:
    static void Describe(TypeBuilder<Canvas>& type);

    int Order() const { return _order; }
    void SetOrder(int order);
    bool IsBehindWorld() const { return _behindWorld; }

    /// Screen pixels per canvas unit: what its `CanvasScaler` says, or 1 without one.
    float ScaleFactor() const;

    /// Follows the screen and the scaler. The engine calls it when either changes.
    void FitScreen();

    void Draw(Painter& painter) const override;
    bool IsOverlay() const override { return !_behindWorld; }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Canvas* Outer() const;

    int _order = 0;  ///< Among canvases; the higher draws later.
    bool _behindWorld = false;
};

}  // namespace Engine
