#pragma once

#include <optional>
#include <string>

#include "Engine/Core/Task.h"

namespace Platform {

/// How an asynchronous call of a stand-in goes: at once and well, unless it is told otherwise.
struct SimulatedCall {
    float delay = 0;                   ///< Game seconds before it answers.
    std::optional<std::string> error;  ///< What it throws in place of an answer.
    int count = 0;                     ///< How often it has been made.

    Engine::Task<> Make();
};

}  // namespace Platform
