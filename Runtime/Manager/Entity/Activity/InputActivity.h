/*
 * Passes each step's time to a fixed list of input actions in the order given, so an earlier
 * action has run before a later one in the same step.
 */
#pragma once

#include <memory>
#include <vector>

#include "Runtime/Input/IInputAction.h"
#include "Runtime/Manager/Entity/IActivity.h"

namespace Zorvane {

/// Ticks input bindings, first to last.
class InputActivity final : public IActivity {
public:
    explicit InputActivity(std::vector<std::shared_ptr<IInputAction>> actions) : _actions(std::move(actions)) {}

    void ProcessUpdate(float delta) override {
        for (const auto& action : _actions) {
            action->ProcessUpdate(delta);
        }
    }

private:
    std::vector<std::shared_ptr<IInputAction>> _actions;
};

}  // namespace Zorvane
