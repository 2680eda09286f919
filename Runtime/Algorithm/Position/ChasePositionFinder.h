#pragma once

#include <memory>

#include "Runtime/Algorithm/Path/IPathFinder.h"
#include "Runtime/Algorithm/Position/IPositionFinder.h"
#include "Runtime/Algorithm/Target/ITarget.h"

namespace Zorvane {

/// Follows a path to a target that is at most `distance` away along it, and no farther than the limit on each axis.
class ChasePositionFinder final : public IPositionFinder {
public:
    ChasePositionFinder(std::shared_ptr<const ITarget> target, float distance, float distanceX, float distanceY,
                        std::shared_ptr<IPathFinder> pathFinder)
        : _target(std::move(target)),
          _distance(distance),
          _distanceX(distanceX),
          _distanceY(distanceY),
          _pathFinder(std::move(pathFinder)) {}

    ChasePositionFinder(std::shared_ptr<const ITarget> target, float distance, std::shared_ptr<IPathFinder> pathFinder)
        : ChasePositionFinder(std::move(target), distance, distance, distance, std::move(pathFinder)) {}

    std::optional<Engine::Vector2> Find(Engine::Vector2 position, std::optional<Engine::Vector2> direction) override;

private:
    std::shared_ptr<const ITarget> _target;
    float _distance;   ///< Cell units along the path, and across both axes.
    float _distanceX;  ///< Cell units across.
    float _distanceY;  ///< Cell units up or down.
    std::shared_ptr<IPathFinder> _pathFinder;
};

}  // namespace Zorvane
