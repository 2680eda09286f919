#pragma once

#include <memory>

#include "Runtime/Algorithm/IMatrix.h"
#include "Runtime/Algorithm/Position/IPositionFinder.h"

namespace Zorvane {

/// Takes its preferred turn wherever it can; failing that the other turn, then straight on, then back.
class TurnPositionFinder final : public IPositionFinder {
public:
    TurnPositionFinder(std::shared_ptr<const IMatrix> matrix, bool isCcw, int mask, float maxCost)
        : _matrix(std::move(matrix)), _isCcw(isCcw), _mask(mask), _maxCost(maxCost) {}

    std::optional<Engine::Vector2> Find(Engine::Vector2 position, std::optional<Engine::Vector2> direction) override;

private:
    std::shared_ptr<const IMatrix> _matrix;
    bool _isCcw;
    int _mask;       ///< A mover's mask, as bits.
    float _maxCost;  ///< Cost units, in which a step is 1.
};

}  // namespace Zorvane
