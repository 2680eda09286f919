#pragma once

#include <string>

#include "Engine/Core/Task.h"

namespace Zorvane {

/// The part of a character that plays its animations. A game supplies the implementation.
class IAnimationAgent {
public:
    virtual ~IAnimationAgent() = default;

    virtual Engine::Task<> PlayAnimation(std::string id) = 0;
};

}  // namespace Zorvane
