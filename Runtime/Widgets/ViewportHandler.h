#pragma once

#include "Engine/Scene/Component.h"

namespace Zorvane {

/// Which side of the view the units size gives.
enum class ViewportConstraint {
    Landscape,  ///< The width.
    Portrait,   ///< The height.
};

class IViewportHandler {
public:
    virtual ~IViewportHandler() = default;

    virtual ViewportConstraint Constraint() const = 0;
    virtual void SetConstraint(ViewportConstraint constraint) = 0;
    virtual float Aspect() const = 0;
    virtual float Width() const = 0;
    virtual float Height() const = 0;
    virtual float UnitsSize() const = 0;
    virtual void SetUnitsSize(float size) = 0;
    virtual void ComputeResolution() = 0;
};

/// Sizes the camera on its object in world units, and tells where the view's edges were when it last did so: when it
/// was created, set, or asked to.
class ViewportHandler : public Engine::Component, public IViewportHandler {
public:
    static void Describe(Engine::TypeBuilder<ViewportHandler>& type);

    ViewportConstraint Constraint() const override { return _constraint; }
    void SetConstraint(ViewportConstraint constraint) override;
    float Aspect() const override;
    float Width() const override { return _size.x; }
    float Height() const override { return _size.y; }
    float UnitsSize() const override { return _unitsSize; }
    void SetUnitsSize(float size) override;
    void ComputeResolution() override;

    Engine::Vector3 BottomLeft() const { return PointAt(-1, -1); }
    Engine::Vector3 BottomCenter() const { return PointAt(0, -1); }
    Engine::Vector3 BottomRight() const { return PointAt(1, -1); }
    Engine::Vector3 MiddleLeft() const { return PointAt(-1, 0); }
    Engine::Vector3 MiddleCenter() const { return PointAt(0, 0); }
    Engine::Vector3 MiddleRight() const { return PointAt(1, 0); }
    Engine::Vector3 TopLeft() const { return PointAt(-1, 1); }
    Engine::Vector3 TopCenter() const { return PointAt(0, 1); }
    Engine::Vector3 TopRight() const { return PointAt(1, 1); }

protected:
    void OnCreated() override { ComputeResolution(); }

private:
    Engine::Vector3 PointAt(float x, float y) const { return {_center + _size * Engine::Vector2(x, y) * 0.5f, 0}; }

    float _unitsSize = 1;  ///< World units along the constrained side.
    ViewportConstraint _constraint = ViewportConstraint::Portrait;
    Engine::Vector2 _center{0};  ///< World units.
    Engine::Vector2 _size{0};    ///< World units.
};

}  // namespace Zorvane
