/*
 * Carries out moves and turns for the agents: the subclass places the object, and then the
 * listener, if there is one, is told.
 */
#include "Runtime/Algorithm/Agent/Move/MoveAgents.h"

#include "Runtime/Utility/PointUtils.h"

using namespace Engine;

namespace Zorvane {

void BaseMoveAgent::SetPosition(Vector2 position) {
    Place(position);
    // Told after `Place`, and on every call, even when the position is the same as before.
    if (_listener) {
        _listener->OnPositionChanged(*this);
    }
}

void BaseMoveAgent::SetDirection(std::optional<Vector2> direction) {
    // A repeated direction, or none twice running, tells the listener nothing.
    if (PointUtils::AreSame(direction, _direction)) {
        return;
    }
    _direction = direction;
    if (_listener) {
        _listener->OnDirectionChanged(*this);
    }
}

OrthoMoveAgent::OrthoMoveAgent(SceneObject& transform, float speed, std::function<float(Vector2)> zTransformer,
                               Ref<IMoveAgentListener> listener)
    : BaseMoveAgent(speed, std::move(listener)), _transform(transform), _zTransformer(std::move(zTransformer)) {}

void OrthoMoveAgent::Place(Vector2 position) {
    _transform->SetLocalPosition({position, _zTransformer(position)});
}

}  // namespace Zorvane
