/*
 * Turns a press at a screen point into calls on the handlers of one object. Begin picks the object
 * and keeps its handlers, Drag calls those still enabled, and End calls the remaining ones and
 * forgets them.
 */
#include "Engine/Input/ColliderPress.h"

#include <tuple>

#include "Engine/Physics/Physics.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Renderer.h"

namespace Engine {
namespace {

/// Greater is nearer: by z, and at equal z by what is drawn on top.
auto Nearness(const SceneObject& object) {
    const auto* renderer = object.GetComponentInChildren<Renderer>();
    return std::tuple(-object.Position().z, renderer ? renderer->GetSortingLayer() : SortingLayer::Default,
                      renderer ? renderer->SortingOrder() : 0);
}

}  // namespace

void ColliderPress::Begin(Vector2 screenPoint) {
    const Camera* camera = Camera::FindMain();
    if (!camera) {
        return;
    }
    for (const Collider* collider : Physics::OverlapPoint(camera->ScreenToWorldPoint(screenPoint))) {
        SceneObject& object = collider->Owner();
        Handlers<IColliderPointerHandler> handlers(object);
        // With >= a later collider of equal nearness takes the press over.
        if (!handlers.IsEmpty() && (_handlers.IsEmpty() || Nearness(object) >= Nearness(*_handlers.Owner()))) {
            _handlers = std::move(handlers);
        }
    }
    _handlers.ForEachEnabled(&IColliderPointerHandler::OnPressed);
}

void ColliderPress::Drag() const {
    _handlers.ForEachEnabled(&IColliderPointerHandler::OnDragged);
}

void ColliderPress::End() {
    // The member is emptied before the calls, so a press begun from OnReleased is not wiped
    // afterwards.
    std::exchange(_handlers, {}).ForEach(&IColliderPointerHandler::OnReleased);
}

}  // namespace Engine
