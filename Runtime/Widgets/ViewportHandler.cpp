/*
 * Derives an orthographic camera's height from one fixed side of the view, and stores the view's
 * size and centre for the edge points.
 */
#include "Runtime/Widgets/ViewportHandler.h"

#include "Engine/Render/Camera.h"

using namespace Engine;

namespace Zorvane {

void ViewportHandler::Describe(TypeBuilder<ViewportHandler>& type) {
    type.Base<Component, IViewportHandler>()
        .Field("_unitsSize", &ViewportHandler::_unitsSize)
        .Field("_constraint", &ViewportHandler::_constraint);
}

void ViewportHandler::SetConstraint(ViewportConstraint constraint) {
    if (std::exchange(_constraint, constraint) != constraint) {
        ComputeResolution();
    }
}

float ViewportHandler::Aspect() const {
    return RequireComponent<Camera>().Aspect();
}

void ViewportHandler::SetUnitsSize(float size) {
    _unitsSize = size;
    ComputeResolution();
}

void ViewportHandler::ComputeResolution() {
    // With 10 units and an aspect of 0.5, Portrait gives a view 5 wide and 10 high, Landscape one
    // 10 wide and 20 high. The camera takes half the height.
    const float height = _constraint == ViewportConstraint::Portrait ? _unitsSize : _unitsSize / Aspect();
    RequireComponent<Camera>().SetOrthographicSize(height / 2);
    _size = {height * Aspect(), height};
    _center = Owner().Position();
}

}  // namespace Zorvane
