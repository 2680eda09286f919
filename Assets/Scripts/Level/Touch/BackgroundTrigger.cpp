/*
 * Routes one finger at a time from the UI surface to the touch components in the level. A press
 * looks up the objects under the finger, tells them all, and makes the nearest one outside the
 * background layer the held target. Drags and the release then go to that target alone, wherever
 * the finger is. A handler may ask for the finger to pass to another object, and the request is
 * carried out after the handlers of that press or drag have returned.
 */
#include "Assets/Scripts/Level/Touch/BackgroundTrigger.h"

#include "Assets/Scripts/Level/Core/Constants.h"
#include "Assets/Scripts/Level/Core/Settings.h"
#include "Assets/Scripts/Level/Touch/EntityBackgroundTrigger.h"
#include "Engine/Core/ScopeExit.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Renderer.h"
#include "Runtime/Core/ServiceLocator.h"

using namespace Engine;

namespace {

Vector2 WorldPoint(const PointerEvent& event) {
    return Camera::Main().ScreenToWorldPoint(event.position);
}

/// The renderers of the touchable objects at a point, nearest first, once for each collider.
std::vector<Renderer*> GetSortedRenderers(Vector2 point) {
    // The order is the one `OverlapPoint` delivers, and nothing is sorted here. Objects without a
    // renderer or a touch component are left out, so they cannot block those behind them.
    std::vector<Renderer*> renderers;
    for (const Collider* hit : Physics::OverlapPoint(point)) {
        if (auto* renderer = hit->GetComponent<Renderer>(); renderer && hit->GetComponent<IEntityBackgroundTrigger>()) {
            renderers.push_back(renderer);
        }
    }
    return renderers;
}

void EntityActionEvent(const SceneObject& object, BackgroundTrigger::TypeTouch touch, Vector3 position) {
    for (IEntityBackgroundTrigger* component : object.GetComponents<IEntityBackgroundTrigger>()) {
        component->ActiveAction(touch, position);
    }
}

void SendAtOwnDepth(const SceneObject& object, BackgroundTrigger::TypeTouch touch, Vector2 point) {
    EntityActionEvent(object, touch, {point, object.Position().z});
}

}  // namespace

void BackgroundTrigger::Describe(TypeBuilder<BackgroundTrigger>& type) {
    type.Base<Component, IBackgroundTrigger>();
}

void BackgroundTrigger::OnCreated() {
    Zorvane::ServiceLocator::Instance().Provide(*this);
}

void BackgroundTrigger::RegisterActionActivate(std::function<void()> action) {
    // An empty function is dropped here, because calling one later would throw.
    if (action) {
        _actionActivates.push_back(std::move(action));
    }
}

void BackgroundTrigger::ActivateBackgroundTrigger() {
    _isActive = true;
    // Runs over a copy, so an action may register another one without invalidating the loop. The
    // newcomer first runs at the next activation.
    for (const auto& action : std::vector(_actionActivates)) {
        action();
    }
}

void BackgroundTrigger::OnPressed(const PointerEvent& event) {
    // A press during a hold is ignored, so a second finger cannot take over the target.
    if (!_isActive || Settings::isPaused || _target) {
        return;
    }
    const Vector2 point = WorldPoint(event);
    const std::vector<Renderer*> touched = GetSortedRenderers(point);
    // Background objects are told of the press below but can never be held by it; a press on
    // scenery alone leaves no target.
    const auto nearest = std::ranges::find_if(
        touched, [](const Renderer* renderer) { return renderer->GetSortingLayer() != SortLayerEnum::GamePlayBG; });

    for (const Renderer* renderer : touched) {
        SendAtOwnDepth(renderer->Owner(), TypeTouch::PointerDown, point);
    }
    if (nearest != touched.end()) {
        _target = (*nearest)->Owner();
        SendAtOwnDepth(*_target, TypeTouch::Down, point);
        TakeHandOver(point);
    }
}

void BackgroundTrigger::OnDragged(const PointerEvent& event) {
    if (_isActive && !Settings::isPaused && _target) {
        const Vector2 point = WorldPoint(event);
        SendAtOwnDepth(*_target, TypeTouch::Drag, point);
        TakeHandOver(point);
    }
}

void BackgroundTrigger::TakeHandOver(Vector2 point) {
    // A few in a row at most: objects that hand the finger round in a ring must not hang the game.
    for (int hop = 0; hop < 4 && _handOver && _target; ++hop) {
        // The request is cleared before anyone is told, so that the new holder can make its own in
        // its `Down`. If A hands to B and B at once to C, the calls are A up, B down, B up, C
        // down. An object passed over this way gets no `PointerUp` and does not become the last
        // target.
        const Ref<SceneObject> next = std::exchange(_handOver, nullptr);
        if (next.Get() == _target.Get() || !next->IsActive()) {
            continue;
        }
        EntityActionEvent(*_target, TypeTouch::Up, {point, 0});
        _target = next;
        SendAtOwnDepth(*_target, TypeTouch::Down, point);
    }
    _handOver = nullptr;
}

void BackgroundTrigger::OnReleased(const PointerEvent& event) {
    // Pausing does not stop a release, so an object held when the game pauses still gets its `Up`.
    if (!_isActive || !_target) {
        return;
    }
    // Even a component that throws must not leave the router holding on, or no press would ever get through again.
    const ScopeExit letGo([this] { _target = nullptr; });
    const Vector3 position(WorldPoint(event), 0);
    EntityActionEvent(*_target, TypeTouch::Up, position);
    // Set between the two events: during `Up`, `LastTarget` still gives the object released
    // before, and during `PointerUp` it gives this one. `IsTarget` gives this one in both.
    _lastTarget = _target;
    if (!Settings::isPaused) {
        EntityActionEvent(*_target, TypeTouch::PointerUp, position);
    }
}
