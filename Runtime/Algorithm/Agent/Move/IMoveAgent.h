#pragma once

#include <optional>

#include "Engine/Core/Math.h"

namespace Zorvane {

/// The thing that a movement processor moves.
class IMoveAgent {
public:
    virtual ~IMoveAgent() = default;

    /// Cells a second.
    virtual float Speed() const = 0;

    virtual Engine::Vector2 Position() const = 0;
    virtual void SetPosition(Engine::Vector2 position) = 0;

    /// A unit vector; none while it stands still.
    virtual std::optional<Engine::Vector2> Direction() const = 0;
    virtual void SetDirection(std::optional<Engine::Vector2> direction) = 0;
};

class IMoveAgentListener {
public:
    virtual ~IMoveAgentListener() = default;

    /// After every write, even of the same position.
    virtual void OnPositionChanged(IMoveAgent& agent) = 0;
    virtual void OnDirectionChanged(IMoveAgent& agent) = 0;
};

}  // namespace Zorvane
