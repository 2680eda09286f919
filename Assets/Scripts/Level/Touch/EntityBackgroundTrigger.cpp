/*
 * Supplies the shared part of the touch components: it turns the router's touch kinds into calls
 * of virtual handlers and keeps the hold flag. Subclasses act on the target list, which creation
 * fills with the component's own object when it was left empty. The static helpers test wait lists
 * and pass a press or release on to the targets' listeners.
 */
#include "Assets/Scripts/Level/Touch/EntityBackgroundTrigger.h"

#include <algorithm>

#include "Assets/Scripts/Level/Core/Settings.h"
#include "Assets/Scripts/Level/Touch/ITouchEvent.h"
#include "Runtime/Core/ServiceLocator.h"

using namespace Engine;

namespace {

bool TellEach(const EntityBackgroundTrigger::Objects& objects, void (ITouchEvent::*callBack)()) {
    bool told = false;
    for (const Ref<SceneObject>& object : objects) {
        // Null references and objects without a listener are skipped, so a list may hold both. A
        // result of false means that nobody was told.
        if (ITouchEvent* listener = object ? object->GetComponent<ITouchEvent>() : nullptr) {
            (listener->*callBack)();
            told = true;
        }
    }
    return told;
}

}  // namespace

void EntityBackgroundTrigger::Describe(TypeBuilder<EntityBackgroundTrigger>& type) {
    type.Base<Component, IEntityBackgroundTrigger>()
        .Field("_targets", &EntityBackgroundTrigger::_targets)
        .Inject(&EntityBackgroundTrigger::_backgroundTrigger);
}

bool EntityBackgroundTrigger::CheckListBaseEntityKilled(const EntityList& entities) {
    // An empty list counts as killed, so a component with nothing to wait for is never held back.
    // A reference that has become null counts as killed too.
    return std::ranges::none_of(entities, [](const Ref<BaseEntity>& entity) { return entity && entity->IsReady(); });
}

bool EntityBackgroundTrigger::OnPointerDownEventCallBack(const Objects& objects) {
    return TellEach(objects, &ITouchEvent::TouchDownCallBack);
}

bool EntityBackgroundTrigger::OnPointerUpEventCallBack(const Objects& objects) {
    return TellEach(objects, &ITouchEvent::TouchUpCallBack);
}

void EntityBackgroundTrigger::OnCreated() {
    Zorvane::ServiceLocator::Instance().ResolveInjection(*this);
    if (_targets.empty()) {
        _targets.emplace_back(Owner());
    }
}

void EntityBackgroundTrigger::ActiveAction(BackgroundTrigger::TypeTouch touch, Vector3 position) {
    using TypeTouch = BackgroundTrigger::TypeTouch;
    // The gate sits in front of all five kinds, so subclass handlers need no check of their own.
    if (!_active) {
        return;
    }
    switch (touch) {
        case TypeTouch::Up:
            return TouchUp(position);
        case TypeTouch::Drag:
            return TouchDrag(position);
        case TypeTouch::Down:
            return TouchDown(position);
        case TypeTouch::PointerDown:
            return PointerDown(position);
        case TypeTouch::PointerUp:
            return PointerUp(position);
    }
}

void EntityBackgroundTrigger::TouchDown(Vector3) {
    // This can only set the flag: a press during a pause leaves it as it was, and clearing is left
    // to the release handlers.
    _isHold |= !Settings::isPaused;
}

void EntityBackgroundTrigger::PointerDown(Vector3) {
    _isHold |= !Settings::isPaused;
}
