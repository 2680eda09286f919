/*
 * Builds a binding from the inside out: Or joins detectors, WhenPressed or WhenHeld turns the
 * result into an interaction, and Then or Poll ties that to an action. The action must get
 * ProcessUpdate calls, which it passes down to the interaction. For press and hold bindings,
 * disposal takes the same path down to the detectors, so a detector shared by two bindings is
 * disposed of with the first of them.
 */
#pragma once

#include <memory>

#include "Runtime/Input/Action/InputActions.h"
#include "Runtime/Input/Detector/InputDetectors.h"
#include "Runtime/Input/Interaction/ButtonInteractions.h"
#include "Runtime/Input/Interaction/MultiInteraction.h"

/// How bindings are put together: `Then(WhenPressed(Or(button, spaceKey)), [&](bool) { Jump(); })`.
namespace Zorvane::InputExtensions {

inline std::shared_ptr<IInputDetector> Or(std::shared_ptr<IInputDetector> detector,
                                          std::shared_ptr<IInputDetector> other) {
    return std::make_shared<MultiDetector>(std::vector{std::move(detector), std::move(other)});
}

// Detectors have no ValueType, so for them this overload drops out and the one above is chosen.
// Both interactions must share the first one's value type; where both have a value, the first
// one's wins.
template <class First, class Second, class T = First::ValueType>
std::shared_ptr<IInputInteraction<T>> Or(std::shared_ptr<First> interaction, std::shared_ptr<Second> other) {
    return std::make_shared<MultiInteraction<T>>(
        std::vector<std::shared_ptr<IInputInteraction<T>>>{std::move(interaction), std::move(other)});
}

inline std::shared_ptr<IInputInteraction<bool>> WhenPressed(std::shared_ptr<IInputDetector> detector) {
    return std::make_shared<PressInteraction>(std::move(detector));
}

inline std::shared_ptr<IInputInteraction<bool>> WhenHeld(std::shared_ptr<IInputDetector> detector, float duration) {
    return std::make_shared<HoldInteraction>(std::move(detector), duration);
}

/// Calls `action` each time the interaction performs.
template <class Interaction>
std::shared_ptr<IInputAction> Then(std::shared_ptr<Interaction> interaction,
                                   std::function<void(typename Interaction::ValueType)> action) {
    return std::make_shared<ButtonInputAction<typename Interaction::ValueType>>(std::move(interaction),
                                                                                std::move(action));
}

/// Calls `action` with the interaction's value in every update.
template <class Interaction>
std::shared_ptr<IInputAction> Poll(std::shared_ptr<Interaction> interaction,
                                   std::function<void(typename Interaction::ValueType)> action) {
    return std::make_shared<ValueInputAction<typename Interaction::ValueType>>(std::move(interaction),
                                                                               std::move(action));
}

}  // namespace Zorvane::InputExtensions
