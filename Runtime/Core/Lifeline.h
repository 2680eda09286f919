#pragma once

#include <memory>

#include "Engine/Core/Ref.h"

namespace Zorvane {

/// A member that gives out weak references to its owner, however that is held, for callbacks that may outlive it.
template <class T>
class Lifeline {
public:
    explicit Lifeline(T& owner) : _owner(&owner, [](T*) {}) {}
    Lifeline(const Lifeline&) = delete;
    Lifeline& operator=(const Lifeline&) = delete;

    Engine::Ref<T> Get() const { return _owner; }

private:
    std::shared_ptr<T> _owner;
};

}  // namespace Zorvane
