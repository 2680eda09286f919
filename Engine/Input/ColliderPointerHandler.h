#pragma once

namespace Engine {

/// For a component whose object has a collider that can be pressed; implementing it is all it takes.
///
/// Of the objects under the pointer that have an enabled handler, the nearest to the camera gets the press, in all its
/// handlers. UI that catches the pointer keeps the press from colliders, unless it is a pass-through `PointerSurface`.
/// `Input::PointerPosition` tells where the pointer is.
class IColliderPointerHandler {
public:
    virtual ~IColliderPointerHandler() = default;

    virtual void OnPressed() {}
    /// In every later frame of the press, whether the pointer moved or not, while the component is enabled.
    virtual void OnDragged() {}
    /// Wherever the press ends, even if the component has been disabled since.
    virtual void OnReleased() {}
};

}  // namespace Engine
