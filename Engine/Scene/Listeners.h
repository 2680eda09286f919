#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"

namespace Engine {

/// What code adds to an event, such as a button's click: callbacks that each last as long as their owner.
template <class... Arguments>
class Listeners {
public:
    void Add(const Object& owner, std::function<void(Arguments...)> action) {
        std::erase_if(_listeners, [](const Listener& old) { return !old.owner; });
        _listeners.push_back({owner, std::move(action)});
    }

    /// Hands `call` the action of every listener whose owner is still there, in the order they were added. It walks
    /// a copy, so a listener may add others, which wait for the next time.
    template <class Call>
    void ForEach(const Call& call) const {
        for (const Listener& listener : std::vector(_listeners)) {
            if (listener.owner) {
                call(listener.action);
            }
        }
    }

    void Clear() { _listeners.clear(); }

private:
    struct Listener {
        Ref<const Object> owner;
        std::function<void(Arguments...)> action;
    };

    std::vector<Listener> _listeners;
};

}  // namespace Engine
