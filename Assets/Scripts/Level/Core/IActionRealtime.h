#pragma once

#include <string>

#include "Engine/Core/Random.h"

/// For a component that has a per-frame action with the level view. Unlike `OnUpdate`, that stops during a pause and
/// goes on while the component's object is inactive.
class IActionRealtime {
public:
    const std::string& IdActionRealtime() const { return _idActionRealtime; }
    void SetIdActionRealtime(std::string id) { _idActionRealtime = std::move(id); }

protected:
    ~IActionRealtime() = default;

    std::string _idActionRealtime = Engine::Random::NewGuid();  ///< Also a field, where a component lists it.
};
