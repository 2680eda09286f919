#pragma once

#include "Engine/Input/Handlers.h"
#include "Engine/UI/PointerHandlers.h"

namespace Engine {

/// Turns the movements of one finger into the UI's pointer events.
class UIPointer {
public:
    struct Hit {
        SceneObject* object = nullptr;  ///< The topmost that catches the pointer.
        bool hidesWorld = false;        ///< Whether colliders must not be pressed there.
    };

    explicit UIPointer(int finger) { _event.finger = finger; }

    static Hit HitTest(Vector2 screenPoint);
    static void Wheel(Vector2 screenPoint, Vector2 notches);

    bool IsDown() const { return _down; }

    void Press(Vector2 position);
    void Move(Vector2 position);
    void Release();
    /// Ends a press without a click.
    void Cancel();

private:
    void Hover(SceneObject* object);
    void Drag();
    void EndPress();

    PointerEvent _event;
    bool _down = false;
    bool _dragging = false;
    Handlers<IPressHandler> _pressed;
    Handlers<IDragHandler> _dragged;
    Handlers<IHoverHandler> _hovered;
};

}  // namespace Engine
