#pragma once

#include <memory>

#include "Runtime/Algorithm/Path/IPathFinder.h"

namespace Zorvane {

/// Cuts another finder's traces into points at most `maxDistance` apart, and ends them after `maxPoints`.
class SplitPathFinder final : public IPathFinder {
public:
    SplitPathFinder(std::shared_ptr<IPathFinder> pathFinder, float maxDistance, int maxPoints);

    void Process(Engine::Vector2 source, std::span<const Engine::Vector2Int> destinations) override;
    float GetCost(Engine::Vector2Int cell) const override;
    PathTrace Trace(Engine::Vector2Int cell) const override;

private:
    std::shared_ptr<IPathFinder> _pathFinder;
    float _maxDistance;  ///< Cell units between added points.
    int _maxPoints;      ///< A count of points in a path.
};

}  // namespace Zorvane
