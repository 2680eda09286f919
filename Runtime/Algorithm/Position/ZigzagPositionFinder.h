#pragma once

#include <memory>

#include "Runtime/Algorithm/IMatrix.h"
#include "Runtime/Algorithm/Position/IPositionFinder.h"

namespace Zorvane {

/// Heads where another finder does, in legs `width` long that bend `angle` degrees to alternate sides. A leg ends half
/// a cell short of an obstacle.
class ZigzagPositionFinder final : public IPositionFinder {
public:
    ZigzagPositionFinder(std::shared_ptr<IPositionFinder> finder, std::shared_ptr<const IMatrix> matrix, float angle,
                         float width, int mask, float raycastMaxCost)
        : _finder(std::move(finder)),
          _matrix(std::move(matrix)),
          _angle(angle),
          _width(width),
          _mask(mask),
          _raycastMaxCost(raycastMaxCost) {}

    std::optional<Engine::Vector2> Find(Engine::Vector2 position, std::optional<Engine::Vector2> direction) override;

private:
    std::shared_ptr<IPositionFinder> _finder;
    std::shared_ptr<const IMatrix> _matrix;
    float _angle;           ///< Degrees to either side.
    float _width;           ///< Cell units: the length of a leg.
    int _mask;              ///< A mover's mask, as bits.
    float _raycastMaxCost;  ///< Cost units, in which a step is 1.
};

}  // namespace Zorvane
