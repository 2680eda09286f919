#pragma once

#include <functional>
#include <optional>

#include "Runtime/Algorithm/Agent/Move/IMoveAgent.h"

namespace Zorvane {

struct MovementProcessorObserver {
    std::function<void(std::optional<Engine::Vector2> previous, std::optional<Engine::Vector2> target)>
        OnTargetPositionChanged;
};

/// Walks an agent from target to target, in the time that its owner feeds it.
class IMovementProcessor {
public:
    virtual ~IMovementProcessor() = default;

    virtual std::optional<Engine::Vector2> TargetPosition() const = 0;
    virtual void ProcessUpdate(IMoveAgent& agent, float delta) = 0;
};

}  // namespace Zorvane
