#pragma once

#include <memory>

#include "Runtime/Algorithm/Position/IPositionFinder.h"

namespace Zorvane {

/// Asks another finder only for a mover that is already under way.
class DirectedPositionFinder final : public IPositionFinder {
public:
    explicit DirectedPositionFinder(std::shared_ptr<IPositionFinder> finder) : _finder(std::move(finder)) {}

    std::optional<Engine::Vector2> Find(Engine::Vector2 position, std::optional<Engine::Vector2> direction) override {
        return direction ? _finder->Find(position, direction) : std::nullopt;
    }

private:
    std::shared_ptr<IPositionFinder> _finder;
};

namespace PositionFinderExtensions {

inline std::shared_ptr<IPositionFinder> IfDirected(std::shared_ptr<IPositionFinder> finder) {
    return std::make_shared<DirectedPositionFinder>(std::move(finder));
}

}  // namespace PositionFinderExtensions
}  // namespace Zorvane
