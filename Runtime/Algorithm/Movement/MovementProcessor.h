#pragma once

#include <memory>

#include "Runtime/Algorithm/Movement/IMovementProcessor.h"
#include "Runtime/Algorithm/Position/IPositionFinder.h"
#include "Runtime/Core/ObserverManager.h"

namespace Zorvane {

/// Asks `triggerFinder` for a target while it has none, and `maintainFinder` on each arrival and whenever the trigger
/// has no answer. It gives up its target when something else moves the agent.
class MovementProcessor final : public IMovementProcessor, public ObserverManager<MovementProcessorObserver> {
public:
    MovementProcessor(std::shared_ptr<IPositionFinder> triggerFinder, std::shared_ptr<IPositionFinder> maintainFinder)
        : _triggerFinder(std::move(triggerFinder)), _maintainFinder(std::move(maintainFinder)) {}

    std::optional<Engine::Vector2> TargetPosition() const override { return _targetPosition; }
    void ProcessUpdate(IMoveAgent& agent, float delta) override;

private:
    void Aim(IMoveAgent& agent, IPositionFinder& finder, std::optional<Engine::Vector2> direction);
    void Move(IMoveAgent& agent, float delta);

    std::shared_ptr<IPositionFinder> _triggerFinder;
    std::shared_ptr<IPositionFinder> _maintainFinder;
    std::optional<Engine::Vector2> _position;  ///< Where the agent was left.
    std::optional<Engine::Vector2> _targetPosition;
};

}  // namespace Zorvane
