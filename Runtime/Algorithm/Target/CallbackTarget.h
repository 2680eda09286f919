#pragma once

#include <functional>
#include <utility>

#include "Runtime/Algorithm/Target/ITarget.h"

namespace Zorvane {

/// Is wherever its function says at that moment.
class CallbackTarget final : public ITarget {
public:
    explicit CallbackTarget(std::function<Engine::Vector2()> callback) : _callback(std::move(callback)) {}

    Engine::Vector2 Position() const override { return _callback(); }

private:
    std::function<Engine::Vector2()> _callback;
};

}  // namespace Zorvane
