#pragma once

#include <vector>

#include "Engine/UI/EventTrigger.h"

namespace Zorvane::Internal {

/// Entries in an event trigger that go when this does, so that they may capture its owner.
class TriggerEntries {
public:
    explicit TriggerEntries(Engine::EventTrigger& trigger) : _trigger(trigger) {}
    TriggerEntries(const TriggerEntries&) = delete;
    TriggerEntries& operator=(const TriggerEntries&) = delete;
    ~TriggerEntries() { Clear(); }

    void Add(Engine::PointerEventType type, std::function<void(const Engine::PointerEvent&)> callback) {
        _entries.push_back(_trigger->AddEntry(type, std::move(callback)));
    }

    void Clear() {
        for (const auto entry : std::exchange(_entries, {})) {
            if (_trigger) {
                _trigger->RemoveEntry(entry);
            }
        }
    }

private:
    Engine::Ref<Engine::EventTrigger> _trigger;
    std::vector<Engine::EventTrigger::EntryId> _entries;
};

}  // namespace Zorvane::Internal
