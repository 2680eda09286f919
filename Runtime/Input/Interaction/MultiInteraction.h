/*
 * Merges several interactions into one by watching each and passing its performances on unchanged.
 * Value, by contrast, asks them in list order, so the order sets the priority.
 */
#pragma once

#include <memory>
#include <vector>

#include "Runtime/Input/IInputInteraction.h"

namespace Zorvane {

/// Has the value of the first of its interactions that has one, and performs whenever any of them does.
template <class T>
class MultiInteraction final : public InputInteraction<T> {
public:
    explicit MultiInteraction(std::vector<std::shared_ptr<IInputInteraction<T>>> interactions)
        : _interactions(std::move(interactions)) {
        for (const auto& interaction : _interactions) {
            _handle.AddObserver(*interaction, {.OnPerformed = [this](T value) { this->Perform(value); }});
        }
    }

    // The interactions are shared and may outlive this, so the observers that capture `this` must
    // go with it.
    ~MultiInteraction() override { _handle.Dispose(); }

    T Value() const override {
        for (const auto& interaction : _interactions) {
            // A value counts as missing when it equals T's default: false for bool, say.
            if (const T value = interaction->Value(); value != T{}) {
                return value;
            }
        }
        return T{};
    }

    void ProcessUpdate(float delta) override {
        for (const auto& interaction : _interactions) {
            // A part that performs is heard at once, before the parts after it have been updated.
            interaction->ProcessUpdate(delta);
        }
    }

    void Dispose() override {
        _handle.Dispose();
        for (const auto& interaction : _interactions) {
            interaction->Dispose();
        }
    }

private:
    std::vector<std::shared_ptr<IInputInteraction<T>>> _interactions;
    ObserverHandle _handle;
};

}  // namespace Zorvane
