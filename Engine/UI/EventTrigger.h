/*
 * Turns the engine's pointer callbacks into events that code can subscribe to by type. Each
 * override ends in Raise, which picks the matching entries; presses and releases also run handlers
 * named in the template. Entries are known by the id that AddEntry returns, which is what
 * RemoveEntry needs.
 */
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "Engine/Scene/Handler.h"
#include "Engine/UI/PointerHandlers.h"

namespace Engine {

enum class PointerEventType { PointerDown, PointerUp, PointerEnter, PointerExit, BeginDrag, Drag, EndDrag };

/// Hands its rectangle's pointer events to listeners.
///
///     "EventTrigger": {"onPointerDown": ["/:StartBuilding"], "onPointerUp": ["/:StopBuilding"]}
class EventTrigger : public Component, public IPressHandler, public IDragHandler, public IHoverHandler {
public:
    using EntryId = int;

    static void Describe(TypeBuilder<EventTrigger>& type);

    /// Entries run in the order added, after the template's handlers.
    EntryId AddEntry(PointerEventType type, std::function<void(const PointerEvent&)> callback);
    // An unknown id is ignored. A callback may remove its own entry, since Raise calls it from a
    // copy.
    void RemoveEntry(EntryId id) { _entries.erase(id); }
    int EntryCount() const { return static_cast<int>(_entries.size()); }

    void OnPressed(const PointerEvent& event) override;
    void OnReleased(const PointerEvent& event) override;
    // Hovering and dragging have no template handlers and go straight to the entries.
    void OnPointerEntered(const PointerEvent& event) override { Raise(PointerEventType::PointerEnter, event); }
    void OnPointerExited(const PointerEvent& event) override { Raise(PointerEventType::PointerExit, event); }
    void OnDragStarted(const PointerEvent& event) override { Raise(PointerEventType::BeginDrag, event); }
    void OnDragged(const PointerEvent& event) override { Raise(PointerEventType::Drag, event); }
    void OnDragEnded(const PointerEvent& event) override { Raise(PointerEventType::EndDrag, event); }

private:
    struct Entry {
        PointerEventType type;
        std::function<void(const PointerEvent&)> callback;
    };

    void Raise(PointerEventType type, const PointerEvent& event);

    std::vector<Handler> _onPointerDown;
    std::vector<Handler> _onPointerUp;
    // Sorted by id, which gives the order in which they run.
    std::map<EntryId, Entry> _entries;
    // The id given out last; it is raised before use, so the first entry gets 1.
    EntryId _lastId = 0;
};

}  // namespace Engine
