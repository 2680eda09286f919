#pragma once

#include <functional>

#include "Runtime/Core/ObserverManager.h"

namespace Zorvane {

template <class T>
struct InputInteractionObserver {
    std::function<void(T value)> OnPerformed;
};

/// Turns raw input into a value, in the time that its owner feeds it.
template <class T>
class IInputInteraction : public IObserverManager<InputInteractionObserver<T>> {
public:
    using ValueType = T;

    virtual T Value() const = 0;
    virtual void ProcessUpdate(float delta) = 0;
    virtual void Dispose() = 0;
};

/// The base of the interactions, which keeps their observers.
template <class T>
class InputInteraction : public ObserverManager<InputInteractionObserver<T>, IInputInteraction<T>> {
protected:
    void Perform(T value) { this->Notify(&InputInteractionObserver<T>::OnPerformed, value); }
};

}  // namespace Zorvane
