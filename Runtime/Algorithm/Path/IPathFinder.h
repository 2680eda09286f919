#pragma once

#include <optional>
#include <span>
#include <vector>

#include "Engine/Core/Math.h"

namespace Zorvane {

/// The source point and then the centres of the cells on the way. None when there is no way.
using PathTrace = std::optional<std::vector<Engine::Vector2>>;

/// Searches one matrix for one kind of mover. One search serves several destinations.
class IPathFinder {
public:
    virtual ~IPathFinder() = default;

    virtual void Process(Engine::Vector2 source, std::span<const Engine::Vector2Int> destinations) = 0;

    /// These two refer to the latest search. Asking for the cost of a cell that it did not reach is an error.
    virtual float GetCost(Engine::Vector2Int cell) const = 0;
    virtual PathTrace Trace(Engine::Vector2Int cell) const = 0;
};

}  // namespace Zorvane
