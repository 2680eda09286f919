#pragma once

#include <optional>
#include <stdexcept>

#include "Engine/Scene/Component.h"
#include "Runtime/Manager/Dialog/IDialog.h"

namespace Zorvane {

template <class T = void>
class Dialog;

/// The component at the root of a window's template. `Dialog<>` has no result.
template <>
class Dialog<void> : public Engine::Component, public virtual IDialog<> {
public:
    static void Describe(Engine::TypeBuilder<Dialog>& type);

    bool IsActive() const override { return _isActive; }
    const TransitionFactory& ShowTransitionFactory() const override { return _showTransitionFactory; }
    void SetShowTransitionFactory(TransitionFactory factory) override { _showTransitionFactory = std::move(factory); }
    const TransitionFactory& HideTransitionFactory() const override { return _hideTransitionFactory; }
    void SetHideTransitionFactory(TransitionFactory factory) override { _hideTransitionFactory = std::move(factory); }
    Engine::Task<> Show() override;
    Engine::Task<> Hide() override;

    std::shared_ptr<IObserverHandle> AddObserver(DialogObserver observer) override;
    void DispatchEvent(const std::function<void(const DialogObserver&)>& dispatcher) override;

private:
    ObserverManager<DialogObserver> _observerManager;
    bool _isActive = false;
    TransitionFactory _showTransitionFactory;
    TransitionFactory _hideTransitionFactory;
};

/// A dialog with a result, which stays readable after its object has been destroyed.
template <class T>
class Dialog : public Dialog<>, public IDialog<T> {
public:
    static void Describe(Engine::TypeBuilder<Dialog>& type) { type.template Base<Dialog<>, IDialog<T>>(); }

    T Result() const override {
        if (!_result) {
            throw std::logic_error("Invalid dialog result");
        }
        return *_result;
    }

    Engine::Task<> Hide(T result) override {
        if (!IsActive()) {
            return {};
        }
        _result = std::move(result);
        return Dialog<>::Hide();
    }
    using Dialog<>::Hide;

private:
    std::optional<T> _result;
};

}  // namespace Zorvane
