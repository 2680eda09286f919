/*
 * Binds an interaction to a callback in two ways: one observes its performances, the other asks
 * for its value after each update. Both drive the interaction from ProcessUpdate, which the owner
 * must keep calling.
 */
#pragma once

#include <functional>
#include <memory>

#include "Runtime/Input/IInputAction.h"
#include "Runtime/Input/IInputInteraction.h"

namespace Zorvane {

/// Calls its action each time the interaction performs.
template <class T>
class ButtonInputAction final : public IInputAction {
public:
    ButtonInputAction(std::shared_ptr<IInputInteraction<T>> interaction, std::function<void(T)> action)
        : _interaction(std::move(interaction)) {
        _handle.AddObserver(*_interaction, {.OnPerformed = std::move(action)});
    }

    void ProcessUpdate(float delta) override { _interaction->ProcessUpdate(delta); }

    void Dispose() override {
        // Lets go of the observer first, so the action cannot be called while the interaction is
        // being disposed of.
        _handle.Dispose();
        _interaction->Dispose();
    }

private:
    std::shared_ptr<IInputInteraction<T>> _interaction;
    ObserverHandle _handle;
};

/// Hands the interaction's value to its action in every update.
template <class T>
class ValueInputAction final : public IInputAction {
public:
    ValueInputAction(std::shared_ptr<IInputInteraction<T>> interaction, std::function<void(T)> action)
        : _interaction(std::move(interaction)), _action(std::move(action)) {}

    void ProcessUpdate(float delta) override {
        _interaction->ProcessUpdate(delta);
        // Runs after the update, so the action gets this update's value, zero or false included.
        _action(_interaction->Value());
    }

    void Dispose() override { _interaction->Dispose(); }

private:
    std::shared_ptr<IInputInteraction<T>> _interaction;
    std::function<void(T)> _action;
};

}  // namespace Zorvane
