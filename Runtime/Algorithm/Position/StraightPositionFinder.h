#pragma once

#include <memory>

#include "Runtime/Algorithm/IMatrix.h"
#include "Runtime/Algorithm/Position/IPositionFinder.h"

namespace Zorvane {

/// Keeps going the same way until something is in it.
class StraightPositionFinder final : public IPositionFinder {
public:
    StraightPositionFinder(std::shared_ptr<const IMatrix> matrix, int mask, float maxCost)
        : _matrix(std::move(matrix)), _mask(mask), _maxCost(maxCost) {}

    std::optional<Engine::Vector2> Find(Engine::Vector2 position, std::optional<Engine::Vector2> direction) override;

private:
    std::shared_ptr<const IMatrix> _matrix;
    int _mask;       ///< A mover's mask, as bits.
    float _maxCost;  ///< Cost units, in which a step is 1.
};

}  // namespace Zorvane
