/*
 * Passes a press on to a tool through the background trigger, once the wait list is dead.
 */
#include "Assets/Scripts/Level/Touch/TouchAndHandOver.h"

#include <algorithm>

#include "Assets/Scripts/Level/Touch/BackgroundTrigger.h"

using namespace Engine;

void TouchAndHandOver::Describe(TypeBuilder<TouchAndHandOver>& type) {
    type.Base<EntityBackgroundTrigger>()
        .Field("_tools", &TouchAndHandOver::_tools)
        .Field("_waitEntityKilled", &TouchAndHandOver::_waitEntityKilled);
}

void TouchAndHandOver::TouchDown(Vector3 position) {
    // The base gets the press first, even when no tool takes it over afterwards.
    EntityBackgroundTrigger::TouchDown(position);
    if (!_backgroundTrigger || !CheckListBaseEntityKilled(_waitEntityKilled)) {
        return;
    }
    // List order decides between several active tools, and empty references are passed over.
    const auto tool =
        std::ranges::find_if(_tools, [](const Ref<Engine::SceneObject>& tool) { return tool && tool->IsActive(); });
    if (tool != _tools.end()) {
        _backgroundTrigger->HandOver(**tool);
    }
}
