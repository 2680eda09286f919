#pragma once

#include <utility>

#include "Engine/Core/Log.h"

namespace Engine {

/// Runs an action when the scope is left, however it is left. In a flow that includes being freed unfinished.
template <class Action>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Action action) : _action(std::move(action)) {}
    ScopeExit(const ScopeExit&) = delete;
    ~ScopeExit() { Log::Guard(_action); }

private:
    Action _action;
};

}  // namespace Engine
