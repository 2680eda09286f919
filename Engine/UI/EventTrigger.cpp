/*
 * Runs the template's handlers for a press or release, and then the added entries whose type
 * matches the event.
 */
#include "Engine/UI/EventTrigger.h"

namespace Engine {
namespace {

void RunAll(const std::vector<Handler>& handlers) {
    for (const Handler& handler : handlers) {
        handler();
    }
}

}  // namespace

void EventTrigger::Describe(TypeBuilder<EventTrigger>& type) {
    type.Base<Component>()
        .Field("onPointerDown", &EventTrigger::_onPointerDown)
        .Field("onPointerUp", &EventTrigger::_onPointerUp);
}

EventTrigger::EntryId EventTrigger::AddEntry(PointerEventType type, std::function<void(const PointerEvent&)> callback) {
    // Ids only grow, so the map's order by id is the order of adding.
    _entries.emplace(++_lastId, Entry{type, std::move(callback)});
    return _lastId;
}

void EventTrigger::OnPressed(const PointerEvent& event) {
    RunAll(_onPointerDown);
    Raise(PointerEventType::PointerDown, event);
}

void EventTrigger::OnReleased(const PointerEvent& event) {
    RunAll(_onPointerUp);
    Raise(PointerEventType::PointerUp, event);
}

void EventTrigger::Raise(PointerEventType type, const PointerEvent& event) {
    // Goes through a copy, so that a callback may add or remove entries. One removed meanwhile is
    // skipped, and one added waits for the next event.
    for (const auto& [id, entry] : std::map(_entries)) {
        if (entry.type == type && _entries.contains(id)) {
            entry.callback(event);
        }
    }
}

}  // namespace Engine
