/*
 * Turns pointer events into a button's look and its clicks. The events go through `SetState`,
 * which notes the time and plays an animator state only when being held changes. The tint and
 * scale are worked out from that time whenever they are asked for, so no update step is needed.
 */
#include "Engine/UI/Button.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/Animator.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/UISystem.h"

namespace Engine {
namespace {

constexpr Color PressedTint{0.86f, 0.84f, 0.88f};
constexpr float PressedScale = 0.93f;
constexpr double RiseSeconds = 0.12;

}  // namespace

void Button::Describe(TypeBuilder<Button>& type) {
    type.Base<Component>()
        .Field("onClick", &Button::_onClick)
        .Field("interactable", &Button::_interactable)
        .Field("transition", &Button::_transition)
        .Field("disabledColor", &Button::_disabledColor);
}

void Button::SetInteractable(bool interactable) {
    if (std::exchange(_interactable, interactable) != interactable) {
        // A press begun before the change does not carry over.
        _pressed = false;
        PlayState();
    }
}

bool Button::CanBeClicked() const {
    // One enabled group that is not interactable, on the button or on any object above it, is
    // enough to refuse clicks.
    for (const SceneObject* object = &Owner(); object; object = object->Parent()) {
        if (const auto* group = GetEnabled<CanvasGroup>(*object); group && !group->IsInteractable()) {
            return false;
        }
    }
    return _interactable && IsActiveAndEnabled();
}

Color Button::DrawnTint() const {
    if (_transition != Transition::Tint) {
        return {};
    }
    // Looks at `_interactable` alone, so a button blocked by a group keeps its usual colour.
    return _interactable ? Math::Lerp(Color(), PressedTint, Depth()) : _disabledColor;
}

float Button::DrawnScale() const {
    return _transition == Transition::Tint ? Math::Lerp(1.0f, PressedScale, Depth()) : 1;
}

void Button::OnPressed(const PointerEvent&) {
    // A press counts as hovering even if no enter event came first.
    SetState(CanBeClicked(), true);
}

void Button::OnReleased(const PointerEvent&) {
    SetState(false, _hovered);
}

void Button::OnClicked(const PointerEvent&) {
    // Checked again, because this may have changed since the press.
    if (!CanBeClicked()) {
        return;
    }
    for (const Handler& handler : _onClick) {
        Log::Guard(handler);
    }
    _listeners.ForEach([](const std::function<void()>& action) { Log::Guard(action); });
}

void Button::OnPointerEntered(const PointerEvent&) {
    SetState(_pressed, true);
}

void Button::OnPointerExited(const PointerEvent&) {
    // Keeps `_pressed`, so the press resumes if the pointer comes back before release.
    SetState(_pressed, false);
}

void Button::OnDisabled() {
    SetState(false, false);
}

void Button::SetState(bool pressed, bool hovered) {
    // Must be read before the fields change.
    const bool wasHeld = IsHeld();
    _pressed = pressed;
    _hovered = hovered;
    if (IsHeld() != wasHeld) {
        _letGoTime = Time::UnscaledNow();
        PlayState();
    }
}

void Button::PlayState() const {
    auto* animator = _transition == Transition::Animation ? GetComponent<Animator>() : nullptr;
    // `Disabled` wins over the other two. A controller may lack any of these states, and
    // `HasState` keeps `Play` from throwing then.
    const char* state = !_interactable ? "Disabled" : IsHeld() ? "Pressed" : "Normal";
    if (animator && animator->HasState(state)) {
        animator->Play(state);
    }
}

float Button::Depth() const {
    // Full at once when held, then fades after letting go: 0.03 of 0.12 seconds later it is 0.75,
    // a scale of 0.9475. Unscaled time keeps this independent of the game's time scale.
    return IsHeld() ? 1 : static_cast<float>(std::max(0.0, 1 - (Time::UnscaledNow() - _letGoTime) / RiseSeconds));
}

}  // namespace Engine
