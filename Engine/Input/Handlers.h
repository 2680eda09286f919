#pragma once

#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// The enabled components of one object that implement an interface, to be called later.
template <class Interface>
class Handlers {
public:
    Handlers() = default;

    explicit Handlers(SceneObject& object) : _object(object) {
        for (Component* component : object.GetComponents<Component>()) {
            if (component->IsEnabled() && Cast<Interface>(component)) {
                _components.emplace_back(component);
            }
        }
    }

    bool IsEmpty() const { return _components.empty(); }
    SceneObject* Owner() const { return _object.Get(); }

    /// Calls `action` with those that are still active and enabled. What it throws is logged.
    template <class Action>
    void ForEachEnabled(Action action) const {
        Visit(true, action);
    }

    /// The same, with all that still exist: the end of a press is owed to whoever heard its start.
    template <class Action>
    void ForEach(Action action) const {
        Visit(false, action);
    }

private:
    template <class Action>
    void Visit(bool onlyEnabled, Action& action) const {
        for (const Ref<Component>& component : _components) {
            if (component && (!onlyEnabled || component->IsActiveAndEnabled())) {
                Log::Guard([&] { std::invoke(action, *Cast<Interface>(component.Get())); });
            }
        }
    }

    Ref<SceneObject> _object;
    std::vector<Ref<Component>> _components;
};

}  // namespace Engine
