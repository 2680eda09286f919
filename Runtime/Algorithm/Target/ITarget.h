#pragma once

#include "Engine/Core/Math.h"

namespace Zorvane {

/// Something to chase, follow or flee.
class ITarget {
public:
    virtual ~ITarget() = default;

    virtual Engine::Vector2 Position() const = 0;
};

}  // namespace Zorvane
