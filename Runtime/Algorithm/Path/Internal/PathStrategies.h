#pragma once

#include <optional>

#include "Runtime/Algorithm/Path/Internal/IPathFinderInvoker.h"

namespace Zorvane::Internal {

/// How a best-first search gets from cell to cell. `parent` is that of `cell`.
class IPathStrategy {
public:
    virtual ~IPathStrategy() = default;

    /// A step to replace that of a cell about to be expanded; none keeps it.
    virtual std::optional<PathStep> SetVertex(const IPathFinderInvoker& /*invoker*/, PathParent /*parent*/,
                                              Engine::Vector2Int /*cell*/) const {
        return std::nullopt;
    }

    /// The best way into `next` that `cell` can offer; the search takes it if it is cheaper than `currentCost`.
    /// `cost` is that of `cell` plus that of entering `next`.
    virtual PathStep ComputeCost(const IPathFinderInvoker& invoker, PathParent parent, Engine::Vector2Int cell,
                                 Engine::Vector2Int next, float cost, float currentCost) const = 0;
};

/// One cell at a time, as A* goes.
class AdjacentPathStrategy final : public IPathStrategy {
public:
    PathStep ComputeCost(const IPathFinderInvoker&, PathParent, Engine::Vector2Int cell, Engine::Vector2Int, float cost,
                         float) const override {
        return {cost + 1, {.cell = cell}};
    }
};

/// How wide a mover's line of sight must be, and the dearest cell that it may cross.
struct SightRule {
    float raycastOffset;   ///< Cell units to either side.
    float raycastMaxCost;  ///< Cost units, in which a step is 1.
};

/// Cuts the corner at `cell` whenever its parent can see `next`.
class ThetaStarPathStrategy final : public IPathStrategy {
public:
    explicit ThetaStarPathStrategy(SightRule sight) : _sight(sight) {}

    PathStep ComputeCost(const IPathFinderInvoker& invoker, PathParent parent, Engine::Vector2Int cell,
                         Engine::Vector2Int next, float cost, float currentCost) const override;

private:
    SightRule _sight;
};

/// Cuts every corner on trust, and checks the sight only of the cells that come to be expanded.
class LazyThetaStarPathStrategy final : public IPathStrategy {
public:
    explicit LazyThetaStarPathStrategy(SightRule sight) : _sight(sight) {}

    std::optional<PathStep> SetVertex(const IPathFinderInvoker& invoker, PathParent parent,
                                      Engine::Vector2Int cell) const override;
    PathStep ComputeCost(const IPathFinderInvoker& invoker, PathParent parent, Engine::Vector2Int cell,
                         Engine::Vector2Int next, float cost, float currentCost) const override;

private:
    SightRule _sight;
};

}  // namespace Zorvane::Internal
