#pragma once

#include <functional>
#include <vector>

#include "Engine/Scene/Handler.h"
#include "Engine/Scene/Listeners.h"
#include "Engine/UI/PointerHandlers.h"

namespace Engine {

/// A rectangle that can be clicked.
///
///     "Button": {"onClick": ["/:OnCloseButtonPressed"]}
class Button : public Component, public IPressHandler, public IHoverHandler {
public:
    /// How it shows its state.
    enum class Transition {
        Tint,       ///< All that is on it is drawn darker and a little smaller while pressed, and dull while disabled.
        Animation,  ///< Its `Animator` plays the states "Normal", "Pressed" and "Disabled".
        None,
    };

    static void Describe(TypeBuilder<Button>& type);

    /// Runs on every click, after the template's handlers, until `owner` is destroyed.
    void AddListener(const Object& owner, std::function<void()> listener) {
        _listeners.Add(owner, std::move(listener));
    }

    /// Its own switch; a `CanvasGroup` above it can also keep it from answering.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);

    void SetTransition(Transition transition) { _transition = transition; }

    /// Whether a click would count now.
    bool CanBeClicked() const;
    /// Whether a press that began on it is still on it.
    bool IsHeld() const { return _pressed && _hovered; }

    // What the tint transition does to the drawing. The transform is left to whoever else animates it.
    Color DrawnTint() const;
    float DrawnScale() const;

    void OnPressed(const PointerEvent& event) override;
    void OnReleased(const PointerEvent& event) override;
    void OnClicked(const PointerEvent& event) override;
    void OnPointerEntered(const PointerEvent& event) override;
    void OnPointerExited(const PointerEvent& event) override;

protected:
    void OnDisabled() override;

private:
    void SetState(bool pressed, bool hovered);
    void PlayState() const;
    /// 0 at rest, 1 when pressed all the way.
    float Depth() const;

    std::vector<Handler> _onClick;
    bool _interactable = true;
    Transition _transition = Transition::Tint;
    Color _disabledColor{0.72f, 0.7f, 0.74f};
    Listeners<> _listeners;
    bool _pressed = false;
    bool _hovered = false;
    double _letGoTime = -1;  ///< Unscaled seconds since the start; -1 before the first.
};

}  // namespace Engine
