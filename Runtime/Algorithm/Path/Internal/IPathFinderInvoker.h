#pragma once

#include <span>

#include "Runtime/Algorithm/Path/Internal/SearchTree.h"

namespace Zorvane::Internal {

/// What a strategy may ask of the running search.
class IPathFinderInvoker {
public:
    virtual ~IPathFinderInvoker() = default;

    virtual Engine::Vector2 Source() const = 0;
    virtual std::span<const Engine::Vector2Int> Destinations() const = 0;
    virtual bool IsDestination(Engine::Vector2Int cell) const = 0;
    virtual bool IsClosed(Engine::Vector2Int cell) const = 0;
    virtual float GetCost(Engine::Vector2Int cell) const = 0;
    virtual NeighborList GetNeighborPositions(Engine::Vector2Int cell) const = 0;
    virtual bool IsLineOfSight(Engine::Vector2 from, Engine::Vector2 to, float maxCost, float offset) const = 0;

    /// The plain step into a cell from the one whose expansion offered it. That one is always walkable.
    virtual PathStep GetOfferedStep(Engine::Vector2Int cell) const = 0;
};

}  // namespace Zorvane::Internal
