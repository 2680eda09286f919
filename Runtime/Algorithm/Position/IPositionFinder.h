#pragma once

#include <optional>

#include "Engine/Core/Math.h"

namespace Zorvane {

/// A way of behaving: where a mover at `position`, heading in `direction`, goes next.
class IPositionFinder {
public:
    virtual ~IPositionFinder() = default;

    virtual std::optional<Engine::Vector2> Find(Engine::Vector2 position, std::optional<Engine::Vector2> direction) = 0;
};

/// Goes nowhere.
class NullPositionFinder final : public IPositionFinder {
public:
    std::optional<Engine::Vector2> Find(Engine::Vector2, std::optional<Engine::Vector2>) override {
        return std::nullopt;
    }
};

}  // namespace Zorvane
