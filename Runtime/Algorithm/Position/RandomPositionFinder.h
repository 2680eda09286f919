#pragma once

#include <memory>

#include "Runtime/Algorithm/IMatrix.h"
#include "Runtime/Algorithm/Position/IPositionFinder.h"

namespace Zorvane {

/// Wanders to any passable cell next to it.
class RandomPositionFinder final : public IPositionFinder {
public:
    RandomPositionFinder(std::shared_ptr<const IMatrix> matrix, int mask) : _matrix(std::move(matrix)), _mask(mask) {}

    std::optional<Engine::Vector2> Find(Engine::Vector2 position, std::optional<Engine::Vector2> direction) override;

private:
    std::shared_ptr<const IMatrix> _matrix;
    int _mask;  ///< A mover's mask, as bits.
};

}  // namespace Zorvane
