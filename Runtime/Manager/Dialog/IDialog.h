#pragma once

#include <functional>

#include "Engine/Core/Task.h"
#include "Runtime/Core/ObserverManager.h"

namespace Zorvane {

/// The button that closed a dialog.
enum class DialogResult { Close, Play, Continue, Next, Restart, Back, Ads, Buy, TimeOut };

/// The will-events come before a transition and the did-events after it.
struct DialogObserver {
    std::function<void()> OnWillShow;
    std::function<void()> OnDidShow;
    std::function<void()> OnWillHide;
    std::function<void()> OnDidHide;
};

template <class T = void>
class IDialog;

/// A window that is shown and hidden through transitions that can be awaited.
template <>
class IDialog<void> : public IObserverManager<DialogObserver> {
public:
    /// Starts a transition. It may be empty, for none.
    using TransitionFactory = std::function<Engine::Task<>()>;

    /// Shown, and in neither transition.
    virtual bool IsActive() const = 0;

    virtual const TransitionFactory& ShowTransitionFactory() const = 0;
    virtual void SetShowTransitionFactory(TransitionFactory factory) = 0;
    virtual const TransitionFactory& HideTransitionFactory() const = 0;
    virtual void SetHideTransitionFactory(TransitionFactory factory) = 0;

    /// Showing an active dialog, or hiding one that is not, only logs an error.
    virtual Engine::Task<> Show() = 0;
    virtual Engine::Task<> Hide() = 0;
};

/// A dialog that is hidden together with a value.
template <class T>
class IDialog : public virtual IDialog<> {
public:
    static void Describe(Engine::TypeBuilder<IDialog>& type) { type.template Base<IDialog<>>(); }

    /// An error until the dialog has been hidden with one.
    virtual T Result() const = 0;

    /// Ignored while the dialog is not active, so the first result counts.
    virtual Engine::Task<> Hide(T result) = 0;
    using IDialog<>::Hide;
};

}  // namespace Zorvane
