/*
 * Finds the UI object under a pointer and sends it and its ancestors press, drag, hover and wheel
 * events. HitTest looks for the topmost catcher, and FindHandlers climbs from there to the nearest
 * object that handles a kind of event. Press picks the press and drag handlers for the whole
 * gesture, Move updates the hover and may start a drag, and Release or Cancel ends it all.
 * Handlers are taken out of the members before their closing callbacks run, so each gets its end
 * once.
 */
#include "Engine/UI/UIPointer.h"

#include <ranges>

#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/PointerSurface.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/UISystem.h"

namespace Engine {
namespace {

/// The topmost object at or below `object` that catches the pointer there.
SceneObject* FindCatcher(SceneObject& object, Vector2 point) {
    if (const auto* group = GetEnabled<CanvasGroup>(object); group && !group->CatchesPointer()) {
        return nullptr;
    }
    const auto* rect = object.GetComponent<RectTransform>();
    // A point outside the clip rules out everything below too, even children that reach beyond it.
    if (rect && GetEnabled<RectClip>(object) && !rect->ContainsScreenPoint(point)) {
        return nullptr;
    }
    // Later children lie on top of earlier ones, and all children on top of their parent, which is
    // tried last.
    for (int index = object.ChildCount() - 1; index >= 0; --index) {
        SceneObject& child = object.Child(index);
        if (child.IsActive() && !child.GetComponent<Canvas>()) {
            if (SceneObject* found = FindCatcher(child, point)) {
                return found;
            }
        }
    }
    const bool catches = rect && object.GetComponent<IPointerHandler>() && rect->ContainsScreenPoint(point) &&
                         !Handlers<IPointerHandler>(object).IsEmpty();
    return catches ? &object : nullptr;
}

/// The handlers of the nearest object, from `object` up to a surface, that has any.
template <class Interface>
Handlers<Interface> FindHandlers(SceneObject* object) {
    for (; object; object = object->Parent()) {
        if (Handlers<Interface> handlers(*object); !handlers.IsEmpty()) {
            return handlers;
        }
        // Tested after the object's own handlers, so a surface stops the climb to its parents but
        // not events for its own object.
        if (GetEnabled<PointerSurface>(*object)) {
            break;
        }
    }
    return {};
}

}  // namespace

UIPointer::Hit UIPointer::HitTest(Vector2 screenPoint) {
    const auto canvases = Shared<UISystem>().Canvases();
    // The list runs from back to front, so the frontmost canvas is asked first.
    for (const Canvas* canvas : canvases | std::views::reverse) {
        if (SceneObject* object = FindCatcher(canvas->Owner(), screenPoint)) {
            const auto* surface = GetEnabled<PointerSurface>(*object);
            return {object, !canvas->IsBehindWorld() && !(surface && surface->passThrough)};
        }
    }
    return {};
}

void UIPointer::Wheel(Vector2 screenPoint, Vector2 notches) {
    FindHandlers<IWheelHandler>(HitTest(screenPoint).object).ForEachEnabled([&](IWheelHandler& handler) {
        handler.OnWheel(notches);
    });
}

void UIPointer::Press(Vector2 position) {
    _event.position = _event.pressPosition = position;
    _event.delta = {0, 0};
    _down = true;
    SceneObject* hit = HitTest(position).object;
    // Both are looked up before any callback runs. They may belong to different objects, such as a
    // button and the scroll view around it.
    _pressed = FindHandlers<IPressHandler>(hit);
    _dragged = FindHandlers<IDragHandler>(hit);
    Hover(hit);
    _pressed.ForEachEnabled([&](IPressHandler& handler) { handler.OnPressed(_event); });
}

void UIPointer::Move(Vector2 position) {
    if (position == _event.position) {
        return;
    }
    _event.delta = position - _event.position;
    _event.position = position;
    Hover(HitTest(position).object);
    Drag();
}

void UIPointer::Release() {
    // Copied, and the hit tested, before Cancel empties `_pressed` and its callbacks can change
    // the scene. If a drag has already ended the press, the copy is empty and nothing is clicked.
    const Handlers<IPressHandler> pressed = _pressed;
    const bool onPressed = pressed.Owner() == FindHandlers<IPressHandler>(HitTest(_event.position).object).Owner();
    Cancel();
    if (onPressed) {
        pressed.ForEachEnabled([&](IPressHandler& handler) { handler.OnClicked(_event); });
    }
}

void UIPointer::Cancel() {
    _down = false;
    EndPress();
    const Handlers<IDragHandler> dragged = std::exchange(_dragged, {});
    if (std::exchange(_dragging, false)) {
        dragged.ForEach([&](IDragHandler& handler) { handler.OnDragEnded(_event); });
    }
    Hover(nullptr);  // A lifted finger is nowhere; a mouse comes back with its next movement.
}

void UIPointer::Hover(SceneObject* object) {
    Handlers<IHoverHandler> hovered = FindHandlers<IHoverHandler>(object);
    if (hovered.Owner() != _hovered.Owner()) {
        // The new handlers are stored before any callback runs. ForEach also reaches those
        // disabled since they were entered, so that an entry is still followed by its exit.
        std::exchange(_hovered, hovered).ForEach([&](IHoverHandler& handler) { handler.OnPointerExited(_event); });
        hovered.ForEachEnabled([&](IHoverHandler& handler) { handler.OnPointerEntered(_event); });
    }
}

void UIPointer::Drag() {
    if (!_dragging) {
        const float distance = glm::distance(_event.position, _event.pressPosition);
        // One handler whose threshold is passed is enough. The distance is a straight line from
        // the press, not the path travelled, and a threshold of 0 is passed by any movement away
        // from it.
        _dragged.ForEachEnabled([&](IDragHandler& handler) { _dragging |= distance > handler.DragThreshold(); });
        if (!_dragging) {
            return;
        }
        // Dragging another object takes the press away, so a button is released without a click
        // when its scroll view starts to move. An object that handles both keeps its press and can
        // still be clicked.
        if (_pressed.Owner() != _dragged.Owner()) {
            EndPress();
        }
        _dragged.ForEachEnabled([&](IDragHandler& handler) { handler.OnDragStarted(_event); });
    }
    // The movement that starts a drag is also its first OnDragged.
    _dragged.ForEachEnabled([&](IDragHandler& handler) { handler.OnDragged(_event); });
}

void UIPointer::EndPress() {
    std::exchange(_pressed, {}).ForEach([&](IPressHandler& handler) { handler.OnReleased(_event); });
}

}  // namespace Engine
