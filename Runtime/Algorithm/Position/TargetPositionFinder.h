#pragma once

#include <memory>

#include "Runtime/Algorithm/IMatrix.h"
#include "Runtime/Algorithm/Position/IPositionFinder.h"
#include "Runtime/Algorithm/Target/ITarget.h"

namespace Zorvane {

/// Steps towards a target in plain sight: less than `threshold` off its column or row, and at most `distance` along it.
class TargetPositionFinder final : public IPositionFinder {
public:
    TargetPositionFinder(std::shared_ptr<const IMatrix> matrix, std::shared_ptr<const ITarget> target, float distance,
                         float threshold, int mask, float maxCost)
        : _matrix(std::move(matrix)),
          _target(std::move(target)),
          _distance(distance),
          _threshold(threshold),
          _mask(mask),
          _maxCost(maxCost) {}

    std::optional<Engine::Vector2> Find(Engine::Vector2 position, std::optional<Engine::Vector2> direction) override;

private:
    std::shared_ptr<const IMatrix> _matrix;
    std::shared_ptr<const ITarget> _target;
    float _distance;   ///< Cell units along the column or row.
    float _threshold;  ///< Cell units off the column or row.
    int _mask;         ///< A mover's mask, as bits.
    float _maxCost;    ///< Cost units, in which a step is 1.
};

}  // namespace Zorvane
