#pragma once

#include <memory>

#include "Runtime/Algorithm/IMatrix.h"
#include "Runtime/Algorithm/Path/IPathFinder.h"
#include "Runtime/Algorithm/Position/IPositionFinder.h"
#include "Runtime/Algorithm/Target/ITarget.h"

namespace Zorvane {

/// Steps to the cell that a target within about `distance` has the longest way to, and otherwise wanders.
class EscapePositionFinder final : public IPositionFinder {
public:
    EscapePositionFinder(std::shared_ptr<const IMatrix> matrix, std::shared_ptr<const ITarget> target, float distance,
                         std::shared_ptr<IPathFinder> pathFinder, int mask)
        : _matrix(std::move(matrix)),
          _target(std::move(target)),
          _distance(distance),
          _pathFinder(std::move(pathFinder)),
          _mask(mask) {}

    std::optional<Engine::Vector2> Find(Engine::Vector2 position, std::optional<Engine::Vector2> direction) override;

private:
    std::shared_ptr<const IMatrix> _matrix;
    std::shared_ptr<const ITarget> _target;
    float _distance;  ///< Cell units, across and up together.
    std::shared_ptr<IPathFinder> _pathFinder;
    int _mask;  ///< A mover's mask, as bits.
};

}  // namespace Zorvane
