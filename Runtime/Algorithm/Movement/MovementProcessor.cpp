/*
 * Takes the agent one step per update and keeps it supplied with targets. `_targetPosition` links
 * the stages: Aim fills it from a finder, Move clears it on arrival, and ProcessUpdate picks its
 * next stage by whether it is set. `_position` holds where Move left the agent, which is how an
 * outside push is noticed.
 */
#include "Runtime/Algorithm/Movement/MovementProcessor.h"

#include "Runtime/Algorithm/PathUtils.h"
#include "Runtime/Utility/PointUtils.h"

using namespace Engine;

namespace Zorvane {

void MovementProcessor::ProcessUpdate(IMoveAgent& agent, float delta) {
    const std::optional<Vector2> previous = _targetPosition;
    if (_position && !PointUtils::AreSame(agent.Position(), *_position)) {
        _targetPosition.reset();
        _position = agent.Position();  // Or the next target would be given up for the same push.
    }

    if (!_targetPosition) {
        Aim(agent, *_triggerFinder, std::nullopt);
    }
    if (_targetPosition) {
        Move(agent, delta);
    }
    // Also true right after an arrival in Move, so the next target can be taken within the same
    // update.
    if (!_targetPosition) {
        Aim(agent, *_maintainFinder, agent.Direction());
    }
    if (!_targetPosition) {
        agent.SetDirection(std::nullopt);
    }

    // Compares the ends of the whole update: arriving and aiming anew makes one notification, not
    // two.
    if (const std::optional<Vector2> target = _targetPosition; !PointUtils::AreSame(previous, target)) {
        Notify(&MovementProcessorObserver::OnTargetPositionChanged, previous, target);
    }
}

void MovementProcessor::Aim(IMoveAgent& agent, IPositionFinder& finder, std::optional<Vector2> direction) {
    const Vector2 position = agent.Position();
    // A target at the agent's own position would leave a zero vector to normalize.
    if (const auto target = finder.Find(position, direction); target && !PointUtils::AreSame(*target, position)) {
        _targetPosition = target;
        agent.SetDirection(Math::Normalized(*target - position));
    }
}

void MovementProcessor::Move(IMoveAgent& agent, float delta) {
    const Vector2 position = agent.Position();
    const Vector2 direction = Math::Normalized(*_targetPosition - position);
    const auto step = PathUtils::Translate(position, *_targetPosition, direction, agent.Speed() * delta);
    agent.SetPosition(step.point);
    _position = step.point;
    if (step.reached) {
        _targetPosition.reset();
    }
}

}  // namespace Zorvane
