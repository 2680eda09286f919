#pragma once

#include "Runtime/Algorithm/Path/Internal/IPathFinderInvoker.h"
#include "Runtime/Utility/PointUtils.h"

namespace Zorvane::Internal {

/// A best-first search's estimate of the cost that remains from a cell.
class IPathScoreStrategy {
public:
    virtual ~IPathScoreStrategy() = default;

    /// At the start of each search, which has at least one destination.
    virtual void Initialize(const IPathFinderInvoker& invoker) = 0;
    virtual float CalculateScore(Engine::Vector2Int cell) const = 0;
};

/// The mean Manhattan distance to the destinations.
class ManhattanScoreStrategy final : public IPathScoreStrategy {
public:
    void Initialize(const IPathFinderInvoker& invoker) override {
        _destinations = invoker.Destinations();
        _coefficient = 1.0f / static_cast<float>(_destinations.size());
    }

    float CalculateScore(Engine::Vector2Int cell) const override {
        if (_destinations.size() == 1) {
            return PointUtils::ManhattanDistance(cell, _destinations[0]);  // The mean below, to the last bit.
        }
        float sum = 0;
        for (const Engine::Vector2Int destination : _destinations) {
            sum += PointUtils::ManhattanDistance(cell, destination);
        }
        return _coefficient * sum;
    }

private:
    std::span<const Engine::Vector2Int> _destinations;
    float _coefficient = 0;  ///< One over the count of destinations.
};

/// No estimate, so that cells are expanded by cost alone.
class ZeroScoreStrategy final : public IPathScoreStrategy {
public:
    void Initialize(const IPathFinderInvoker&) override {}
    float CalculateScore(Engine::Vector2Int) const override { return 0; }
};

}  // namespace Zorvane::Internal
