#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "Engine/Core/ScopeExit.h"
#include "Engine/Scene/Handler.h"
#include "Engine/Scene/Listeners.h"

namespace Zorvane {

/// An event about an item, which a template binds as it does a button's click: ["/:OnItemPressed"].
template <class T>
class ItemEvent {
public:
    /// Runs after the template's handlers, until `owner` is destroyed.
    void AddListener(const Engine::Object& owner, std::function<void(T* item)> listener) {
        _listeners.Add(owner, std::move(listener));
    }

    /// What the event being raised is about. A template's handler takes no argument, and asks here.
    T* Item() const { return _item; }

    void Raise(T* item) {
        const Engine::ScopeExit restore([this, outer = std::exchange(_item, item)] { _item = outer; });
        for (const Engine::Handler& handler : _handlers) {
            handler();
        }
        _listeners.ForEach([item](const std::function<void(T*)>& action) { action(item); });
    }

private:
    friend struct Engine::Codec<ItemEvent>;

    std::vector<Engine::Handler> _handlers;
    Engine::Listeners<T*> _listeners;
    T* _item = nullptr;
};

}  // namespace Zorvane

template <class T>
struct Engine::Codec<Zorvane::ItemEvent<T>> {
    static void Read(Zorvane::ItemEvent<T>& event, const JsonReader& reader) { ReadValue(event._handlers, reader); }

    /// A clone takes over the template's handlers, and not what code has added.
    static void Remap(Zorvane::ItemEvent<T>& event, const CloneMap& clones) {
        RemapValue(event._handlers, clones);
        event._listeners.Clear();
        event._item = nullptr;
    }
};
